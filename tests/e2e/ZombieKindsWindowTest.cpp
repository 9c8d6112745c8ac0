// Every zombie kind in one battle of a real window under Xvfb, on a five-lane level of the test's
// own: the bomber blows itself up on the flamer in its way, the fuse belly's corpse explodes by the
// farmer that killed it, the jammer plants itself and blocks the cards until a freeze cuts its
// signal (which the hothead beside it shrugs off), and the rock lobber throws at the farmer in its
// lane. The script waits for each effect to show before it photographs it, then taps it so that
// the log tells where it was. The window steps the game by 1/60 s a frame, so each screenshot
// shows the same frame of the battle on every machine. The screenshots stay in the build tree
// (screenshots/kinds_*.png).
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/E2eSupport.h"
#include "support/MenuProgress.h"
#include "support/UnitsBattle.h"

namespace lanehold {
namespace {

using test::CountPixels;
using test::EventMatch;
using test::HappenInOrder;
using test::LoggedEvent;
using test::PositionOf;
using test::WindowRun;

// The orange of the bomber's blast and of the corpse's fireball.
bool IsFire(const RgbaImage::Pixel& p) {
  return p[0] > 220 && p[1] > 110 && p[1] < 200 && p[2] < 110;
}
// The rock's grey-brown, darker than the field's paths and redder than its grass.
bool IsRock(const RgbaImage::Pixel& p) {
  return p[0] > 95 && p[0] < 190 && p[1] > 85 && p[1] < 175 && p[2] > 85 && p[2] < 175 &&
         p[0] >= p[1] && p[2] + 25 > p[1];
}
// The red of the no-signal sign on the cover a jamming zombie lays over each card.
bool IsNoSignalRed(const RgbaImage::Pixel& p) {
  return p[0] > 190 && p[1] < 80 && p[2] < 80;
}

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// Where the finger went down on the object, at or after `from`.
std::optional<ScreenPoint> TouchedAt(const std::vector<LoggedEvent>& events,
                                     const std::string& name, std::size_t from = 0) {
  const auto touch = test::TouchOn(events, name, from);
  if (!touch) return std::nullopt;
  return ScreenPoint{static_cast<int>(events[*touch].Number("x")),
                     static_cast<int>(events[*touch].Number("y"))};
}

int CountAround(const RgbaImage& image, ScreenPoint centre, int width, int height,
                bool (*test)(const RgbaImage::Pixel&)) {
  return CountPixels(image, centre.x - width / 2, centre.y - height / 2, width, height, test);
}

std::string Enemy(const std::string& kind, int lane) {
  return "<Enemy><EnemyID>" + kind + "</EnemyID><Lane>" + std::to_string(lane) + "</Lane></Enemy>";
}

std::string Sequence(double time, const std::string& enemies) {
  std::ostringstream text;
  text << "<Sequence><Time>" << time << "</Time><Enemies>" << enemies << "</Enemies></Sequence>";
  return text.str();
}

// Lane 1 takes the plain kinds, lane 2 the fuse belly, lane 3 the jammer and, a moment behind
// it, the hothead, lane 4 the bomber and lane 5 the rock lobber. The last sequence is so far off
// that the battle never runs out of zombies while the test looks.
std::string Level() {
  return "<LevelDataCollection><Levels><Level><NumberOfLanes>5</NumberOfLanes>"
         "<NumberOfPositionsCanBuildUnitInLane>7</NumberOfPositionsCanBuildUnitInLane>"
         "<NumberOfUnitsAllowedDead>9</NumberOfUnitsAllowedDead>"
         "<InitialGold>2000</InitialGold><Waves><Wave><Sequences>" +
         Sequence(1, Enemy("05", 5) + Enemy("06", 4) + Enemy("07", 2) + Enemy("01", 1)) +
         Sequence(1, Enemy("02", 1) + Enemy("04", 1)) + Sequence(1, Enemy("08", 1)) +
         Sequence(10, Enemy("09", 3)) + Sequence(1.5, Enemy("03", 3)) +
         Sequence(600, Enemy("01", 1)) + "</Sequences></Wave></Waves></Level></Levels>" +
         "</LevelDataCollection>";
}

// Every zombie walks three times its shipped speed, so that the battle is short.
std::string FasterZombies(const std::string& table) {
  static const std::regex speed("<MoveSpeed>([0-9.]+)</MoveSpeed>");
  std::string result;
  auto rest = table.cbegin();
  for (std::sregex_iterator match(table.cbegin(), table.cend(), speed), end; match != end;
       ++match) {
    result.append(rest, (*match)[0].first);
    std::ostringstream faster;
    faster << "<MoveSpeed>" << 3 * std::stod((*match)[1].str()) << "</MoveSpeed>";
    result += faster.str();
    rest = (*match)[0].second;
  }
  return result.append(rest, table.cend());
}

constexpr int kGunner = 0;
constexpr int kFarmer = 1;
constexpr int kRifleman = 2;
constexpr int kShotgunner = 3;
constexpr int kFlamer = 5;
constexpr int kEngineer = 7;

std::string Card(int index) {
  return "@UnitSelectGrid/*[" + std::to_string(index) + "]";
}

std::string Place(int card, int lane, int position) {
  return "at +0.1 drag " + Card(card) + " @Lane_" + std::to_string(lane) + "/*[" +
         std::to_string(position) + "] 0.3\n";
}

// Waits for the effect to show, photographs it and taps it in a later frame, so that the log
// tells where it was (nothing on the field answers a tap on it).
std::string Photograph(const WindowRun& run, const std::string& effect, double settle,
                       const std::string& shot) {
  return test::WhenShown(effect) + "at +" + std::to_string(settle) + " screenshot " +
         run.Shot(shot).string() + "\nat +0 tap @" + effect + "\n";
}

class ZombieKindsWindowTest : public testing::Test {
 protected:
  // Every unit and skill open from level 1 on, and the cards cool down at once, so that the
  // script can place a unit of each kind it needs at the start.
  void SetUp() override {
    const auto shipped = [](const std::string& path) {
      return test::ReadFile(test::ShippedResources() / path);
    };
    const std::regex unlock("<UnlockAtLevel>[0-9]+</UnlockAtLevel>");
    const std::string open = "<UnlockAtLevel>1</UnlockAtLevel>";
    overlay_.Write("Data/Skills/SkillData.xml",
                   std::regex_replace(shipped("Data/Skills/SkillData.xml"), unlock, open));
    overlay_.Write("Data/Characters/UnitData.xml",
                   std::regex_replace(
                       std::regex_replace(shipped("Data/Characters/UnitData.xml"), unlock, open),
                       std::regex("<TimeCountdownSelect>[0-9.]+</TimeCountdownSelect>"),
                       "<TimeCountdownSelect>0.2</TimeCountdownSelect>"));
    overlay_.Write("Data/Characters/EnemyData.xml",
                   FasterZombies(shipped("Data/Characters/EnemyData.xml")));
    overlay_.Write("Data/Levels/LevelData.xml", Level());
  }

  std::vector<std::string> Arguments() const {
    return {"--scene", "Play", "--level",     "1",
            "--seed",  "3",    "--resources", overlay_.Path().string()};
  }

  // Farmers stop the rock lobber (out of their reach), the fuse belly (which the rifleman behind
  // the farmer shoots down) and the plain kinds; the
  // flamer stands where the bomber meets it clear of the other lanes' units; the shotgunner
  // holds the hothead's lane, short of where the jammer plants itself. Then the effects as they
  // come: the bomber's blast, the corpse's explosion, the jammer's waves (a card dragged onto a
  // free position while they show, then the frost ring dropped on the jammer, the hothead's marker,
  // the same card dragged again while the jammer is frozen, once its cover has gone, a few frames
  // after the jam stops), the rock in flight, and the waves once more when the freeze has worn off.
  std::string Script(const WindowRun& run) const {
    return test::WhenShown("Enemies/*[0]") + Place(kFarmer, 5, 6) + Place(kFlamer, 4, 2) +
           Place(kGunner, 1, 0) + Place(kFarmer, 2, 6) + Place(kShotgunner, 3, 0) +
           Place(kFarmer, 1, 6) + Place(kRifleman, 2, 0) +
           Photograph(run, "Enemy_06/Weapon", 0.1, "bomber_blast.png") +
           Photograph(run, "Enemy_07/Explosion", 0.1, "corpse_blast.png") +
           test::WhenShown("Enemy_09/Weapon") + "at +0.5 screenshot " +
           run.Shot("jammer.png").string() + "\nat +0 drag " + Card(kEngineer) +
           " 294 280 0.3\n"
           "at +0.1 drag @SkillSelectGrid/*[1] @Enemy_09 0.3\n" +
           test::WhenShown("Enemy_03/CanNotEffectSkill2") + "at +0.6 drag " + Card(kEngineer) +
           " @Lane_1/*[3] 0.3\n" + Photograph(run, "Enemy_05/WeaponCollier", 0.1, "rock.png") +
           test::WhenShown("Enemy_09/Weapon") + "at +0.3 quit\n";
  }

  test::ScratchDir overlay_;
};

std::string IdOf(const std::vector<LoggedEvent>& events, const std::string& event,
                 const std::string& field, const std::string& value) {
  const auto found = test::FindEvent(events, event, field, value);
  EXPECT_TRUE(found) << "no " << event << " with " << field << " " << value;
  return found ? found->Field("id") : std::string();
}

std::string UnitIn(const std::vector<LoggedEvent>& events, const std::string& unit, int lane) {
  for (const auto& placed : test::EventsNamed(events, "unit_placed")) {
    if (placed.Field("unit") == unit && placed.Number("lane") == lane) return placed.Field("id");
  }
  ADD_FAILURE() << "no unit " << unit << " placed in lane " << lane;
  return {};
}

TEST_F(ZombieKindsWindowTest, EveryKindComesAndTheSpecialOnesDoTheirTricksOnScreen) {
  WindowRun run("kinds");
  // The first-time hints (the new zombie's card, the reload, the upgrade) are another test's.
  test::SaveEveryTutorialDone(run.DataDirectory());
  const auto result = run.Play(Script(run), Arguments());
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();

  std::set<std::string> kinds;
  for (const auto& spawned : test::EventsNamed(events, "enemy_spawned")) {
    kinds.insert(spawned.Field("enemy"));
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"01", "02", "03", "04", "05", "06", "07", "08", "09"}));
  EXPECT_FALSE(test::FindEvent(events, "battle_over")) << "a zombie got through";

  // The bomber strikes the flamer with its own blast and dies of it.
  const std::string bomber = IdOf(events, "enemy_spawned", "enemy", "06");
  EXPECT_TRUE(HappenInOrder(events, {{"enemy_attack", "id", bomber},
                                     {"sound", "name", "snd_explosion"},
                                     {"enemy_explode", "id", bomber},
                                     {"enemy_dead", "id", bomber},
                                     {"unit_hit", "id", UnitIn(events, "06", 4)}}));

  // The fuse belly falls to the farmer, counts down, and its corpse hurts him.
  const std::string corpse = IdOf(events, "enemy_spawned", "enemy", "07");
  EXPECT_TRUE(HappenInOrder(events, {{"enemy_dead", "id", corpse},
                                     {"sound", "name", "snd_countdownBomb"},
                                     {"enemy_explode", "id", corpse},
                                     {"unit_hit", "id", UnitIn(events, "02", 2)}}));

  // The lobber stands off the farmer, out of his reach, and its rocks hit him.
  const std::string lobber = IdOf(events, "enemy_spawned", "enemy", "05");
  EXPECT_TRUE(HappenInOrder(events, {{"enemy_throw", "id", lobber},
                                     {"sound", "name", "snd_enemy05_attack"},
                                     {"unit_hit", "id", UnitIn(events, "02", 5)}}));
  EXPECT_FALSE(test::FindEvent(events, "enemy_dead", "id", lobber));

  // The jammer blocks the cards, so the engineer's first drag places nothing; frozen, it lets
  // the second through; thawed, it jams again. The hothead beside it refuses the freeze.
  const std::string jammer = IdOf(events, "enemy_spawned", "enemy", "09");
  const std::string hothead = IdOf(events, "enemy_spawned", "enemy", "03");
  EXPECT_TRUE(HappenInOrder(events, {{"jam", "id", jammer},
                                     {"card", "state", "blocked"},
                                     {"touch", "objects", "UnitSelect_08"},
                                     {"skill_cast", "skill", "02"},
                                     {"enemy_frozen", "id", jammer},
                                     {"jam", "on", "false"},
                                     {"unit_placed", "unit", "08"},
                                     {"jam", "on", "true"}}));
  const auto jam = PositionOf(events, {"jam", "on", "true"});
  const auto thaw = PositionOf(events, {"jam", "on", "false"});
  ASSERT_TRUE(jam && thaw);
  const auto placedSince = PositionOf(events, {"unit_placed"}, *jam);
  EXPECT_TRUE(!placedSince || *placedSince > *thaw) << "a unit was placed through the jam";
  EXPECT_TRUE(HappenInOrder(events, {{"skill_cast", "skill", "02"},
                                     {"skill_hit", "id", hothead},
                                     {"freeze_refused", "id", hothead}}));
  EXPECT_FALSE(test::FindEvent(events, "enemy_frozen", "id", hothead));

  // The screenshots: the blast and the fireball where they were tapped, gone from the later
  // shots; the rock a little above its striking body, between the lobber and the farmer; the
  // cards covered while the jammer jams, not before.
  const RgbaImage bomberShot = run.Image("bomber_blast.png");
  const RgbaImage corpseShot = run.Image("corpse_blast.png");
  const RgbaImage jammerShot = run.Image("jammer.png");
  const RgbaImage rockShot = run.Image("rock.png");
  const auto blast = TouchedAt(events, "Weapon");
  const auto fireball = TouchedAt(events, "Explosion");
  ASSERT_TRUE(blast && fireball);
  EXPECT_GT(CountAround(bomberShot, *blast, 200, 200, IsFire), 2500);
  EXPECT_LT(CountAround(jammerShot, *blast, 200, 200, IsFire), 1000);
  EXPECT_GT(CountAround(corpseShot, *fireball, 200, 200, IsFire), 2500);
  EXPECT_LT(CountAround(jammerShot, *fireball, 200, 200, IsFire), 1000);

  const auto engineer = PositionOf(events, {"unit_placed", "unit", "08"});
  ASSERT_TRUE(engineer);
  const auto rockTap = PositionOf(events, {"touch", "phase", "in"}, *engineer);
  ASSERT_TRUE(rockTap);
  const ScreenPoint rock{static_cast<int>(events[*rockTap].Number("x")),
                         static_cast<int>(events[*rockTap].Number("y")) - 15};
  EXPECT_GT(CountAround(rockShot, rock, 100, 90, IsRock), 100);
  EXPECT_LT(CountAround(corpseShot, rock, 100, 90, IsRock), 40);

  const auto card = TouchedAt(events, "UnitSelect_08");
  ASSERT_TRUE(card);
  EXPECT_GT(CountAround(jammerShot, *card, 100, 120, IsNoSignalRed), 800);
  EXPECT_LT(CountAround(corpseShot, *card, 100, 120, IsNoSignalRed), 100);
}

}  // namespace
}  // namespace lanehold
