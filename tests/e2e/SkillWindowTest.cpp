// The three skills cast by script in battles of a real window under Xvfb, with every skill
// unlocked from the first level and zombies on the field: the blast charge laid ahead of a
// sprinter blows up under it, the frost ring holds a group (all but the freeze-proof hothead), and
// the air strike's plane drops its rockets on a frozen group. Each moment is caught by a burst of
// screenshots of which the one that shows it best is kept (build/<preset>/screenshots/skill_*.png);
// the test checks what happens and in which order, the headless skill tests pin the numbers and the
// game times.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "e2e/E2eSupport.h"
#include "support/MenuProgress.h"

namespace lanehold {
namespace {

using test::FindEvent;
using test::HappenInOrder;
using test::WindowRun;

// The blast's fire, the ice over a frozen zombie, the plane's paint and a rocket's shell.
bool IsFire(const RgbaImage::Pixel& p) {
  return p[0] > 200 && p[1] > 100 && p[1] < 190 && p[2] < 130;
}
bool IsIce(const RgbaImage::Pixel& p) {
  return p[2] > 200 && p[1] > 180 && p[0] < 215 && p[2] > p[0] + 20;
}
bool IsPlanePaint(const RgbaImage::Pixel& p) {
  return p[0] > 200 && p[1] > 150 && p[2] < 120 && p[0] - p[2] > 120;
}
bool IsRocketShell(const RgbaImage::Pixel& p) {
  return p[0] > 225 && p[1] > 210 && p[2] > 170 && p[2] < 215;
}

struct Area {
  int x, y, width, height;
};

int Count(const RgbaImage& image, const Area& area, bool (*test)(const RgbaImage::Pixel&)) {
  return test::CountPixels(image, area.x, area.y, area.width, area.height, test);
}

// Screen areas of the battlefield (design pixels, y down): the rightmost build position of the
// middle lane, where the charge lies; the field right of the middle where the frozen group
// walks; the middle lane, where the plane flies; the top of the screen left of the skill
// cards, where the rockets come in.
constexpr Area kCharge{398, 386, 200, 200};
constexpr Area kRightField{600, 215, 680, 505};
constexpr Area kMiddleLane{0, 400, 1280, 160};
constexpr Area kSky{0, 0, 900, 300};

// Three lanes of seven positions, gold for nothing in particular, the sequences given, then a
// last one so far off that the battle never runs out of zombies while the test looks.
std::string Level(const std::string& sequences) {
  return "<Level><NumberOfLanes>3</NumberOfLanes>"
         "<NumberOfPositionsCanBuildUnitInLane>7</NumberOfPositionsCanBuildUnitInLane>"
         "<NumberOfUnitsAllowedDead>5</NumberOfUnitsAllowedDead><InitialGold>150</InitialGold>"
         "<Waves><Wave><Sequences>" +
         sequences +
         "<Sequence><Time>600</Time><Enemies><Enemy><EnemyID>01</EnemyID><Lane>1</Lane>"
         "</Enemy></Enemies></Sequence></Sequences></Wave></Waves></Level>";
}

// A sequence `time` seconds after the one before, with kinds in lanes.
std::string Sequence(double time, const std::vector<std::pair<std::string, int>>& enemies) {
  std::string text = "<Sequence><Time>" + std::to_string(time) + "</Time><Enemies>";
  for (const auto& [kind, lane] : enemies) {
    text +=
        "<Enemy><EnemyID>" + kind + "</EnemyID><Lane>" + std::to_string(lane) + "</Lane></Enemy>";
  }
  return text + "</Enemies></Sequence>";
}

class SkillWindowTest : public testing::Test {
 protected:
  // Every skill open from level 1 on, the shipped zombies walking at `speed`, the levels given.
  void WriteOverlay(const std::string& levels, int speed) {
    const auto shipped = [](const std::string& path) {
      return test::ReadFile(test::ShippedResources() / path);
    };
    overlay_.Write("Data/Skills/SkillData.xml",
                   std::regex_replace(shipped("Data/Skills/SkillData.xml"),
                                      std::regex("<UnlockAtLevel>[0-9]+</UnlockAtLevel>"),
                                      "<UnlockAtLevel>1</UnlockAtLevel>"));
    overlay_.Write("Data/Characters/EnemyData.xml",
                   std::regex_replace(shipped("Data/Characters/EnemyData.xml"),
                                      std::regex("<MoveSpeed>[0-9.]+</MoveSpeed>"),
                                      "<MoveSpeed>" + std::to_string(speed) + "</MoveSpeed>"));
    overlay_.Write("Data/Levels/LevelData.xml",
                   "<LevelDataCollection><Levels>" + levels + "</Levels></LevelDataCollection>");
  }

  std::vector<std::string> Arguments() const {
    return {"--scene", "Play", "--level", "1", "--resources", overlay_.Path().string()};
  }

  // Script lines taking `count` screenshots `name`_0.png … every `every` seconds, the first
  // `after` seconds after the line before them (the moments are counted from what the script
  // waited for, not from the start).
  static std::string Burst(const WindowRun& run, const std::string& name, double after,
                           double every, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
      lines += "at +" + std::to_string(i == 0 ? after : every) + " screenshot " +
               run.Shot(name + "_" + std::to_string(i) + ".png").string() + "\n";
    }
    return lines;
  }

  // Keeps the burst's screenshot that scores highest as `name`.png and removes the others;
  // returns that score.
  static int KeepBest(const WindowRun& run, const std::string& name, int count,
                      const std::function<int(const RgbaImage&)>& score) {
    int best = -1;
    for (int i = 0; i < count; ++i) {
      const std::string shot = name + "_" + std::to_string(i) + ".png";
      const int value = score(run.Image(shot));
      if (value > best) {
        best = value;
        std::filesystem::copy_file(run.Shot(shot), run.Shot(name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
      }
      std::filesystem::remove(run.Shot(shot));
    }
    return best;
  }

  test::ScratchDir overlay_;
};

TEST_F(SkillWindowTest, AChargeLaidAheadOfASprinterBlowsUpUnderIt) {
  // The sprinter comes in along the middle lane at about 260 px a second, 3 s after the battle
  // starts (about 2 s in), and reaches the charge 3 s later.
  WriteOverlay(Level(Sequence(3, {{"04", 2}})), 60);
  WindowRun run("skill");
  // The tutorials would dim the battle in the screenshots.
  test::SaveEveryTutorialDone(run.DataDirectory());
  const auto result = run.Play(test::WhenShown("Enemies/*[0]") +
                                   "at +0.3 drag @SkillSelectGrid/*[0] @Lane_2/*[6] 0.4\n" +
                                   Burst(run, "charge", 2.2, 0.15, 25) + "at +0.5 quit\n",
                               Arguments());
  ASSERT_EQ(result.exitStatus, 0) << result.output;

  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"battle_started"},
                                     {"enemy_spawned", "enemy", "04"},
                                     {"skill_cast", "skill", "01"},
                                     {"sound", "name", "snd_explosion"},
                                     {"enemy_hit"},
                                     {"skill_hit", "skill", "01"},
                                     {"camera_shake"},
                                     {"enemy_dead", "enemy", "04"}}));
  const auto spawned = FindEvent(events, "enemy_spawned", "enemy", "04");
  const auto hit = FindEvent(events, "skill_hit", "skill", "01");
  ASSERT_TRUE(spawned && hit);
  EXPECT_EQ(hit->Field("id"), spawned->Field("id"));
  EXPECT_EQ(test::EventsNamed(events, "skill_hit").size(), 1u);
  EXPECT_TRUE(FindEvent(events, "skill_cast", "x", "498"));  // the lane's seventh position

  // The fireball over the charge's position.
  const int fire = KeepBest(run, "charge", 25,
                            [](const RgbaImage& shot) { return Count(shot, kCharge, IsFire); });
  EXPECT_GT(fire, 2000);
}

TEST_F(SkillWindowTest, AFreezeDroppedOnAGroupHoldsAllButTheHothead) {
  // A group in the middle lane with the hothead in the middle, and one zombie beside it in each
  // lane, all at about 130 px a second.
  WriteOverlay(Level(Sequence(1, {{"01", 2}}) + Sequence(0.35, {{"03", 2}, {"01", 1}}) +
                     Sequence(0.35, {{"01", 2}, {"02", 3}})),
               30);
  WindowRun run("skill");
  // The tutorials would dim the battle in the screenshots.
  test::SaveEveryTutorialDone(run.DataDirectory());
  const auto result = run.Play(test::WhenShown("Enemies/*[4]") + test::Rest(2.5) +
                                   "at +0 screenshot " + run.Shot("freeze_before.png").string() +
                                   "\nat +0.1 drag @SkillSelectGrid/*[1] @Enemies/*[1] 0.5\n" +
                                   Burst(run, "freeze", 1.2, 0.2, 6) + "at +0.5 quit\n",
                               Arguments());
  ASSERT_EQ(result.exitStatus, 0) << result.output;

  const auto events = run.Events();
  const auto cast = test::PositionOf(events, {"skill_cast", "skill", "02"});
  ASSERT_TRUE(cast);
  std::vector<std::string> hotheads;
  for (const auto& spawned : test::EventsNamed(events, "enemy_spawned")) {
    if (spawned.Field("enemy") == "03") hotheads.push_back(spawned.Field("id"));
  }
  ASSERT_EQ(hotheads.size(), 1u);
  int frozen = 0;
  for (std::size_t i = *cast; i < events.size(); ++i) {
    if (events[i].name == "enemy_frozen") {
      ++frozen;
      EXPECT_NE(events[i].Field("id"), hotheads[0]);
      EXPECT_EQ(events[i].Field("seconds"), "3");
    }
  }
  EXPECT_GE(frozen, 3) << "the two in the middle lane and one beside them at least";
  EXPECT_TRUE(HappenInOrder(events, {{"skill_cast", "skill", "02"},
                                     {"skill_hit", "id", hotheads[0]},
                                     {"freeze_refused", "id", hotheads[0]}}));

  // Ice over the group, where there was none before the cast.
  const int before = Count(run.Image("freeze_before.png"), kRightField, IsIce);
  std::filesystem::remove(run.Shot("freeze_before.png"));
  const int ice = KeepBest(run, "freeze", 6,
                           [](const RgbaImage& shot) { return Count(shot, kRightField, IsIce); });
  EXPECT_LT(before, 500);
  EXPECT_GT(ice, 8000);
}

TEST_F(SkillWindowTest, TheAirStrikesPlaneCrossesAtTheChosenHeightAndItsRocketsHitAFrozenGroup) {
  // A group in the middle lane, frozen when it has come to the left half of the field, so that
  // the rockets (dropped soon after the plane comes in) fall on it while the plane is still in
  // sight, and it stands there the two seconds they take.
  WriteOverlay(Level(Sequence(0.5, {{"01", 2}}) + Sequence(0.3, {{"01", 2}, {"01", 1}}) +
                     Sequence(0.3, {{"01", 2}, {"01", 3}})),
               30);
  WindowRun run("skill");
  // The tutorials would dim the battle in the screenshots.
  test::SaveEveryTutorialDone(run.DataDirectory());
  const auto result = run.Play(test::WhenShown("Enemies/*[4]") + test::Rest(5.5) +
                                   "at +0 screenshot " + run.Shot("strike_before.png").string() +
                                   "\nat +0.1 drag @SkillSelectGrid/*[1] @Enemies/*[1] 0.3\n"
                                   "at +0.1 drag @SkillSelectGrid/*[2] @Enemies/*[1] 0.3\n" +
                                   Burst(run, "airstrike", 0.6, 0.1, 16) + "at +0.5 quit\n",
                               Arguments());
  ASSERT_EQ(result.exitStatus, 0) << result.output;

  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"skill_cast", "skill", "02"},
                                     {"skill_cast", "skill", "03"},
                                     {"sound", "name", "snd_skill03_airplane"},
                                     {"sound", "name", "snd_explosion"},
                                     {"camera_shake"},
                                     {"enemy_hit"},
                                     {"skill_hit", "skill", "03"}}));
  std::vector<std::string> hurt;
  for (const auto& hit : test::EventsNamed(events, "skill_hit")) {
    if (hit.Field("skill") == "03") hurt.push_back(hit.Field("id"));
  }
  EXPECT_GE(hurt.size(), 2u) << "the rockets land among the group";

  // The plane across the middle lane (most of it in sight) while its rockets come down from
  // the top: of those shots, the one with the most of the rockets.
  const RgbaImage before = run.Image("strike_before.png");
  std::filesystem::remove(run.Shot("strike_before.png"));
  const int skyBefore = Count(before, kSky, IsRocketShell);
  const int laneBefore = Count(before, kMiddleLane, IsPlanePaint);
  const int rockets = KeepBest(run, "airstrike", 16, [&](const RgbaImage& shot) {
    const bool plane = Count(shot, kMiddleLane, IsPlanePaint) - laneBefore > 2500;
    return plane ? Count(shot, kSky, IsRocketShell) - skyBefore : 0;
  });
  EXPECT_GT(rockets, 80);
}

}  // namespace
}  // namespace lanehold
