// A unit kind, a zombie kind and a level made only of data, as docs/adding-a-kind.md tells: their
// rows, templates and level (tests/data/data_only_kinds) laid over the shipped resources with the
// pictures and the shot's sound of shipped kinds copied under the new ids. Played headless, the
// new unit is placed and shoots as its template says, the new zombies come and fall, and the level
// is won.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/MenuProgress.h"
#include "support/ScriptedRun.h"

namespace lanehold {
namespace {

namespace fs = std::filesystem;

class DataOnlyKindsTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::copy(fs::path(LANEHOLD_TEST_DATA_DIR) / "data_only_kinds", overlay_.Path(),
             fs::copy_options::recursive);
    const fs::path generated = LANEHOLD_GENERATED_DIR;
    CopyArt(generated / "Textures/Characters/Units/Unit_01", "Textures/Characters/Units/Unit_09");
    CopyArt(generated / "Textures/Characters/Enemies/Enemy_01",
            "Textures/Characters/Enemies/Enemy_11");
    CopyArt(generated / "Audios/Sounds/UnitShoots/snd_unitShoot_01.wav",
            "Audios/Sounds/UnitShoots/snd_unitShoot_09.wav");
    test::SaveProgress(run_.DataDirectory(), 1, {});
    test::SaveEveryTutorialDone(run_.DataDirectory());
  }

  void CopyArt(const fs::path& from, const std::string& to) const {
    ASSERT_TRUE(fs::exists(from)) << from << " is not generated";
    fs::create_directories((overlay_.Path() / to).parent_path());
    fs::copy(from, overlay_.Path() / to, fs::copy_options::recursive);
  }

  test::ProgramRun Play(const std::string& script) {
    return run_.Play(script, {"--headless", "--scene", "Play", "--level", "1", "--seed", "5",
                              "--resources", overlay_.Path().string(), "--max-seconds", "60"});
  }

  test::ScratchDir overlay_;
  test::ScriptedRun run_;
};

TEST_F(DataOnlyKindsTest, TheNewUnitShootsTheNewZombiesDownAndTheNewLevelIsWon) {
  const auto result = Play(
      "at 3 move @Enemies/*[0]\n"
      "at +0.5 drag @UnitSelectGrid/*[0] @Lane_1/*[0] 0.5\n"
      "at 40 quit\n");
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run_.Events();
  EXPECT_TRUE(test::HappenInOrder(events, {{"battle_started", "level", "1"},
                                           {"enemy_spawned", "enemy", "11"},
                                           {"unit_placed", "unit", "09"},
                                           {"unit_shot", "unit", "09"},
                                           {"enemy_hit"},
                                           {"enemy_dead", "enemy", "11"},
                                           {"level_result", "victory", "true"}}));
  EXPECT_EQ(test::EventsNamed(events, "enemy_spawned").size(), 2u);
  EXPECT_EQ(test::EventsNamed(events, "enemy_dead").size(), 2u);
  const auto shot = test::FindEvent(events, "sound", "name", "UnitShoots/snd_unitShoot_09");
  ASSERT_TRUE(shot) << "the new unit's shot made no sound";
  EXPECT_FLOAT_EQ(static_cast<float>(shot->Number("volume")), 0.6f);
}

// A template field that is no number ends the run when the unit is first made (its card dragged),
// naming the file and the field.
TEST_F(DataOnlyKindsTest, AMalformedTimingInTheNewTemplateIsRefusedNamingTheFileAndTheField) {
  const fs::path unit = overlay_.Path() / "Prefabs/Characters/Units/Unit_09.prefab";
  std::string text = test::ReadFile(unit);
  const std::string delay = R"(bulletDelay="0.05")";
  ASSERT_NE(text.find(delay), std::string::npos);
  text.replace(text.find(delay), delay.size(), R"(bulletDelay="soon")");
  overlay_.Write("Prefabs/Characters/Units/Unit_09.prefab", text);
  const auto result = Play(
      "at 3 move @Enemies/*[0]\n"
      "at +0.5 drag @UnitSelectGrid/*[0] @Lane_1/*[0] 0.5\n"
      "at 20 quit\n");
  EXPECT_EQ(result.exitStatus, 2) << result.output;
  EXPECT_NE(result.output.find("Unit_09.prefab"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("field bulletDelay"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace lanehold
