#include "support/UnitsBattle.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/base/TextParsing.h"

namespace lanehold::test {

namespace {

struct Line {
  double time;
  std::string command;
};

std::string Unit(int index) {
  return "@Units/*[" + std::to_string(index) + "]";
}

constexpr int kGunner = 0;
constexpr int kFarmer = 1;
constexpr int kRifleman = 2;

// The rifleman is dragged by hand, so that the drag can be photographed halfway. He stands a
// position further right than the gunner, so that his cues (which float about a lane high) do
// not cover the gunner.
void DragTheRifleman(std::vector<Line>& lines, const std::string& shot) {
  lines.push_back({40, "down @UnitSelectGrid/*[2]"});
  lines.push_back({40.3, "move 560 520"});
  if (!shot.empty()) lines.push_back({40.7, "screenshot " + shot});
  lines.push_back({40.8, "move @Lane_3/*[2]"});
  lines.push_back({41.2, "up"});
}

// Every few seconds a finger held on the gunner and one on the farmer, but for the rifleman's
// drag.
void HoldOnTheGunnerAndTheFarmer(std::vector<Line>& lines) {
  for (double second = 20; second < 72; second += 4) {
    if (second > 38 && second < 42) continue;
    lines.push_back({second, "hold " + Unit(kGunner) + " 1.5"});
    lines.push_back({second + 2, "hold " + Unit(kFarmer) + " 1.5"});
  }
}

// One tap a coin as the first zombies fall; those of later kills stay on the field.
void TapTheFirstCoins(std::vector<Line>& lines) {
  for (const double second : {34.0, 44.0, 47.0, 52.0}) {
    lines.push_back({second + 0.01, "tap @GoldDrop"});
  }
}

// The rifleman ran dry a while ago; a coin of a later kill lies on the field. The coin and the
// rifleman are tapped in later frames than the screenshot's, so that it shows them untouched
// (and the taps log where they were).
void TheFullSwing(std::vector<Line>& lines, const std::string& shot) {
  lines.push_back({80, "move " + Unit(kRifleman) + "/General/ReloadAlert"});
  lines.push_back({80.01, "move @GoldDrop"});
  if (!shot.empty()) lines.push_back({80.02, "screenshot " + shot});
  lines.push_back({80.5, "tap @GoldDrop"});
  lines.push_back({81, "tap " + Unit(kRifleman)});
}

void KeepReloadingToTheEnd(std::vector<Line>& lines) {
  for (double second = 83; second < 112; second += 3) {
    lines.push_back({second, "tap " + Unit(kGunner)});
    lines.push_back({second + 1, "tap " + Unit(kRifleman)});
  }
}

std::string Text(std::vector<Line> lines) {
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Line& a, const Line& b) { return a.time < b.time; });
  std::ostringstream script;
  for (const auto& line : lines) script << "at " << line.time << " " << line.command << "\n";
  return script.str();
}

// The gold event that charged the placement logged at `placed` (it follows the placement).
std::optional<LoggedEvent> PlacementCharge(const std::vector<LoggedEvent>& events,
                                           std::size_t placed) {
  const auto charge = PositionOf(events, {"gold", "reason", "unit_placed"}, placed);
  return charge ? std::optional<LoggedEvent>(events[*charge]) : std::nullopt;
}

void ExpectEachUnitPlacedShoots(const std::vector<LoggedEvent>& events) {
  const auto placed = EventsNamed(events, "unit_placed");
  std::set<std::string> kinds;
  std::set<std::string> lanes;
  for (const auto& unit : placed) {
    kinds.insert(unit.Field("unit"));
    lanes.insert(unit.Field("lane"));
    EXPECT_TRUE(HappenInOrder(
        events, {{"unit_placed", "id", unit.Field("id")}, {"unit_shot", "id", unit.Field("id")}}))
        << "unit " << unit.Field("id") << " never shot";
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"01", "02", "03"}));
  EXPECT_EQ(lanes, (std::set<std::string>{"1", "2", "3"}));
}

void ExpectTappedCoinsPay(const std::vector<LoggedEvent>& events) {
  const auto collected = EventsNamed(events, "coin_collected");
  ASSERT_FALSE(collected.empty());
  for (const auto& coin : collected) {
    EXPECT_TRUE(HappenInOrder(events, {{"enemy_dead"},
                                       {"coin_dropped", "id", coin.Field("id")},
                                       {"coin_collected", "id", coin.Field("id")}}));
  }
  int paid = 0;
  for (const auto& gold : EventsNamed(events, "gold")) {
    if (gold.Field("reason") == "coin") paid += static_cast<int>(gold.Number("change"));
  }
  EXPECT_EQ(paid, 15 * static_cast<int>(collected.size()));
}

// Every reload answers a unit that ran dry; the rifleman's follows a tap on him.
void ExpectEmptyUnitsAreReloaded(const std::vector<LoggedEvent>& events) {
  const auto reloaded = EventsNamed(events, "unit_reloaded");
  ASSERT_FALSE(reloaded.empty());
  for (const auto& unit : reloaded) {
    EXPECT_TRUE(HappenInOrder(events, {{"unit_needs_reload", "id", unit.Field("id")},
                                       {"unit_reloaded", "id", unit.Field("id")}}));
  }
  const auto rifleman = FindEvent(events, "unit_placed", "unit", "03");
  ASSERT_TRUE(rifleman);
  const auto dry = PositionOf(events, {"unit_needs_reload", "id", rifleman->Field("id")});
  ASSERT_TRUE(dry);
  const auto tap = TouchOn(events, "Unit_03", *dry);
  ASSERT_TRUE(tap);
  EXPECT_TRUE(PositionOf(events, {"unit_reloaded", "id", rifleman->Field("id")}, *tap));
}

// Once per unit at most, for twice what placing it cost.
void ExpectAnUpgradeForTwiceThePrice(const std::vector<LoggedEvent>& events) {
  const auto upgraded = EventsNamed(events, "unit_upgraded");
  ASSERT_FALSE(upgraded.empty());
  std::map<std::string, int> upgrades;
  for (const auto& unit : upgraded) ++upgrades[unit.Field("id")];
  for (const auto& [id, count] : upgrades) EXPECT_EQ(count, 1) << "unit " << id;

  const std::string id = upgraded.front().Field("id");
  const auto placed = PositionOf(events, {"unit_placed", "id", id});
  ASSERT_TRUE(placed);
  const auto placing = PlacementCharge(events, *placed);
  const auto charge = FindEvent(events, "gold", "reason", "unit_upgraded");
  ASSERT_TRUE(placing && charge);
  EXPECT_EQ(charge->Number("change"), 2 * placing->Number("change"));
  EXPECT_TRUE(HappenInOrder(events, {{"unit_placed", "id", id},
                                     {"gold", "reason", "unit_upgraded"},
                                     {"unit_upgraded", "id", id}}));
}

void ExpectTheLevelWon(const std::vector<LoggedEvent>& events) {
  const auto over = FindEvent(events, "battle_over");
  ASSERT_TRUE(over);
  EXPECT_EQ(over->Field("zombiesEscaped"), "0");
  EXPECT_EQ(over->Field("sequencesSpawned"), over->Field("totalSequences"));
  EXPECT_EQ(EventsNamed(events, "enemy_dead").size(), EventsNamed(events, "enemy_spawned").size());
  EXPECT_TRUE(HappenInOrder(events, {{"battle_over"}, {"level_result", "victory", "true"}}));
}

}  // namespace

std::optional<std::size_t> TouchOn(const std::vector<LoggedEvent>& events, const std::string& name,
                                   std::size_t from) {
  for (std::size_t i = from; i < events.size(); ++i) {
    if (events[i].name != "touch" || events[i].Field("phase") != "in") continue;
    if (std::ranges::count(SplitList(events[i].Field("objects"), ','), name) > 0) return i;
  }
  return std::nullopt;
}

UnitsBattle::UnitsBattle(const std::filesystem::path& dataDirectory) {
  SaveProtectedValues(dataDirectory, {{"LastLevel", 3}});
  const std::string farmer = "<UnitID>02</UnitID>";
  std::string units = ReadFile(ShippedResources() / "Data/Characters/UnitData.xml");
  const auto row = units.find(farmer);
  const std::string shots = "<NumberOfShootToUpgrade>10</NumberOfShootToUpgrade>";
  const auto field = row == std::string::npos ? row : units.find(shots, row);
  if (field == std::string::npos) {
    throw std::runtime_error("the shipped unit table no longer has the farmer upgrade after 10");
  }
  units.replace(field, shots.size(), "<NumberOfShootToUpgrade>8</NumberOfShootToUpgrade>");
  overlay_.Write("Data/Characters/UnitData.xml", units);
}

std::string UnitsBattle::Script(const UnitsBattleShots& shots) const {
  // Cards take no drag before the battle starts: the first zombie's coming tells it has, however
  // long the first frames took.
  std::vector<Line> lines{{4, "move @Enemies/*[0]"},
                          {5, "drag @UnitSelectGrid/*[0] @Lane_2/*[1] 0.5"},
                          {6, "drag @UnitSelectGrid/*[1] @Lane_1/*[2] 0.5"}};
  DragTheRifleman(lines, shots.dragging);
  HoldOnTheGunnerAndTheFarmer(lines);
  TapTheFirstCoins(lines);
  TheFullSwing(lines, shots.fullSwing);
  KeepReloadingToTheEnd(lines);
  if (!shots.won.empty()) lines.push_back({114, "screenshot " + shots.won});
  lines.push_back({116, "quit"});
  return Text(std::move(lines));
}

std::vector<std::string> UnitsBattle::Arguments() const {
  return {"--scene", "Play", "--level",     "1",
          "--seed",  "3",    "--resources", overlay_.Path().string()};
}

void ExpectTheWholeLifeOfUnits(const std::vector<LoggedEvent>& events) {
  EXPECT_TRUE(HappenInOrder(events, {{"battle_started", "level", "1"},
                                     {"unit_placed"},
                                     {"unit_shot"},
                                     {"enemy_dead"},
                                     {"coin_collected"},
                                     {"unit_needs_reload"},
                                     {"unit_reloaded"},
                                     {"unit_upgraded"},
                                     {"level_result", "victory", "true"}}));
  ExpectEachUnitPlacedShoots(events);
  ExpectTappedCoinsPay(events);
  ExpectEmptyUnitsAreReloaded(events);
  ExpectAnUpgradeForTwiceThePrice(events);
  ExpectTheLevelWon(events);
}

}  // namespace lanehold::test
