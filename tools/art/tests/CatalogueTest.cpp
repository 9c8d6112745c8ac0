/*
 * Checks the finished art catalogue: which pictures exist, how large their canvases are and what
 * their SVG text contains. The fixture draws the catalogue once into drawn_, a map from picture
 * path (without ".svg") to width, height and text, and the tests read that shared map. Expected
 * folders and counts come partly from fixed tables and partly from the lists of kinds, units and
 * bullets, so a new kind widens the checks by itself. One test draws again and compares the result
 * with the stored text.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "DrawnCatalogue.h"
#include "art/Bullets.h"
#include "art/Catalogue.h"
#include "art/Coin.h"
#include "art/Kinds.h"
#include "art/UnitRig.h"

namespace lanehold::art {
namespace {

// Numbered frame folders hold exactly 0 .. count-1 (the game sorts them by number).
TEST_F(EveryPicture, FrameFoldersAreNumberedFromZeroWithoutGaps) {
  // Folders whose frame count is set by hand; the loops below add those that follow from the enemy
  // kinds, the units and the bullets. A new folder of numbered pictures has to be entered here or
  // in a loop, or the size comparison further down fails.
  std::map<std::string, int> expected{{"Textures/Skills/Skill_01/SkillAnimation", 33},
                                      {"Textures/Skills/Skill_03/SkillAnimation", 17},
                                      {"Textures/Characters/Enemies/Enemy_05/Attack/Rocks", 6},
                                      {"Textures/Characters/Enemies/Enemy_09/Wifi", 10},
                                      {"Textures/Characters/Enemies/Enemy_06/Blast", 4},
                                      {"Textures/Effects/Explosion", 12},
                                      {"Textures/Decorations/Bird", 4},
                                      {"Textures/Decorations/Crow", 4}};
  for (const Kind& kind : AllKinds()) {
    const std::string folder = "Textures/Characters/Enemies/Enemy_" + kind.id + "/";
    expected[folder + "Idle"] = 4;
    for (const char* animation : {"Walk", "Attack", "Dead"}) expected[folder + animation] = 6;
  }
  // One animation file drives every unit kind: all share the frame counts.
  for (const UnitKind& kind : AllUnitKinds()) {
    for (const char* look : {"/Normal/", "/Upgrade/"}) {
      const std::string folder = "Textures/Characters/Units/Unit_" + kind.id + look;
      // Only the first entry names its type; the braced ones after it take the same
      // std::pair<const char*, int>.
      for (const auto& [state, count] :
           {std::pair{"Idle", 4}, {"Shoot", 5}, {"Reload", 6}, {"Dead", 6}}) {
        expected[folder + state] = count;
      }
    }
  }
  for (const BulletLook& bullet : AllBullets()) {
    const std::string folder = "Textures/Bullets/" + bullet.name;
    expected[folder + "/Fly"] = bullet.flyFrames;
    // A bullet without hit frames gets no entry. The found map holds only folders with at least
    // one frame, so an expected count of 0 would make the two sizes differ.
    if (bullet.hitFrames > 0) expected[folder + "/Hit"] = bullet.hitFrames;
  }
  expected["Textures/Bullets/HitSpark"] = kHitSparkFrames;
  expected["Textures/Battle/GoldDrop"] = kCoinFrames;
  std::map<std::string, std::set<int>> found;
  for (const auto& [path, drawn] : drawn_) {
    // Splits at the last slash: "Textures/Effects/Explosion/11" gives the folder
    // "Textures/Effects/Explosion" and frame 11. Names with a character other than a digit, such
    // as "Skill_01_Card", are single pictures and are passed over.
    const auto slash = path.rfind('/');
    const std::string name = path.substr(slash + 1);
    if (name.find_first_not_of("0123456789") == std::string::npos) {
      found[path.substr(0, slash)].insert(std::stoi(name));
    }
  }
  // Catches numbered folders nobody expected, which the loop below would not visit. It has to run
  // before that loop, because found[folder] adds an empty entry for a missing folder and so
  // changes the size.
  EXPECT_EQ(found.size(), expected.size());
  for (const auto& [folder, count] : expected) {
    std::set<int> frames;
    for (int i = 0; i < count; ++i) frames.insert(i);
    // Comparing whole sets finds gaps as well as wrong counts: frames 0, 1 and 3 have the right
    // number for a count of 3 but differ from {0, 1, 2}.
    EXPECT_EQ(found[folder], frames) << folder;
  }
}

TEST_F(EveryPicture, NamedPicturesAreWhereTheGameLooks) {
  // Width and height of the canvas for pictures at fixed paths. Animations are represented by
  // their frame 0 only; the test above covers the numbering of the rest.
  const std::map<std::string, std::pair<double, double>> sizes{
      {"Textures/Skills/Skill_01/Skill_01_Icon", {100, 100}},
      {"Textures/Skills/Skill_02/Skill_02_Icon", {100, 100}},
      {"Textures/Skills/Skill_03/Skill_03_Icon", {100, 100}},
      {"Textures/Skills/Skill_01/Skill_01_Card", {200, 260}},
      {"Textures/Skills/Skill_02/Skill_02_Card", {200, 260}},
      {"Textures/Skills/Skill_03/Skill_03_Card", {200, 260}},
      {"Textures/Skills/skill_locked", {100, 100}},
      {"Textures/Skills/Skill_01/SkillAnimation/0", {200, 200}},
      {"Textures/Skills/Skill_03/SkillAnimation/0", {180, 240}},
      {"Textures/Skills/Skill_02/FreezeArea", {200, 200}},
      {"Textures/Skills/Skill_03/Marker", {400, 100}},
      {"Textures/Skills/Skill_03/Airplane", {260, 120}},
      {"Textures/Characters/Enemies/General/shadow", {90, 24}},
      {"Textures/Characters/Enemies/Critical", {80, 80}},
      {"Textures/Characters/Enemies/FreezeEffect", {140, 160}},
      {"Textures/Characters/Enemies/CanNotEffectSkill2", {64, 64}},
      {"Textures/Characters/Enemies/Card_Lock_10", {200, 260}},
      {"Textures/UI/Battle/health_bar_bg", {80, 12}},
      {"Textures/UI/Battle/health_bar_fill", {80, 12}},
      {"Textures/Background/bg_stage_1", {1280, 720}},
      {"Textures/Background/bg_stage_2", {1280, 720}},
      {"Textures/Background/bg_stage_3", {1280, 720}},
      {"Textures/Decorations/cloud_1", {260, 120}},
      {"Textures/Decorations/cloud_2", {260, 120}},
      {"Textures/Effects/Explosion/0", {220, 220}},
      {"Textures/Characters/Enemies/Enemy_09/Wifi/0", {120, 120}},
      {"Textures/Characters/Enemies/Enemy_05/Attack/Rocks/0", {48, 48}},
      {"Textures/Characters/Enemies/Enemy_06/Blast/0", {240, 240}},
      {"Textures/Decorations/Bird/0", {48, 32}},
      {"Textures/Decorations/Crow/0", {56, 40}},
      {"Textures/Characters/Units/UnitIconLock", {100, 100}},
      {"Textures/Characters/Units/unit_lock", {100, 100}},
      {"Textures/UI/Battle/UnitCard/Frame", {110, 136}},
      {"Textures/UI/Battle/UnitCard/Price", {100, 30}},
      {"Textures/UI/Battle/UnitCard/BGCountdown", {100, 100}},
      {"Textures/UI/Battle/UnitCard/BlockByEnemy", {110, 136}},
      {"Textures/Characters/Units/General/HealthBarBack", {70, 10}},
      {"Textures/Characters/Units/General/HealthBarFill", {70, 10}},
      {"Textures/Characters/Units/General/ShootBarBack", {70, 8}},
      {"Textures/Characters/Units/General/ShootBarFill", {70, 8}},
      {"Textures/Characters/Units/General/UpgradeBarBack", {80, 14}},
      {"Textures/Characters/Units/General/UpgradeBarFill", {80, 14}},
      {"Textures/Characters/Units/General/ReloadAlert", {56, 64}},
      {"Textures/Characters/Units/General/UpgradeAlert", {56, 64}},
      {"Textures/Characters/Units/General/FreezeEffect", {100, 116}},
      {"Textures/Characters/Units/General/UpgradePrice", {76, 26}},
      {"Textures/Bullets/Bullet_03_Upgrade/Fly/0", {960, 40}},
      {"Textures/Bullets/HitSpark/0", {32, 32}},
      {"Textures/Battle/GoldDrop/0", {48, 48}},
      {"Textures/Battle/position_icon", {100, 90}}};
  for (const auto& [path, size] : sizes) {
    // Must come before the lookups, since drawn_[path] would insert an empty record for a missing
    // path into the map the whole suite shares. ASSERT ends the test at the first missing picture.
    ASSERT_TRUE(drawn_.contains(path)) << path;
    EXPECT_EQ(drawn_[path].width, size.first) << path;
    EXPECT_EQ(drawn_[path].height, size.second) << path;
  }
}

// Swapping frames must never make a zombie jump: one canvas per kind, cards all alike.
TEST_F(EveryPicture, AllFramesOfAKindShareItsCanvasAndEveryKindHasBothCards) {
  const auto kinds = AllKinds();
  EXPECT_EQ(kinds.size(), 9u);
  for (const Kind& kind : kinds) {
    // The closing slash makes the prefix match this folder alone, not one whose id merely begins
    // with the same characters.
    const std::string folder = "Textures/Characters/Enemies/Enemy_" + kind.id + "/";
    int frames = 0;
    for (const auto& [path, drawn] : drawn_) {
      // Rocks, wifi, blast and cards lie in the kind's folder but have canvases of their own, so
      // they are left out of both the size check and the frame count. Another such extra has to be
      // added here.
      if (!path.starts_with(folder) || path.find("/Rocks/") != std::string::npos ||
          path.find("/Wifi/") != std::string::npos || path.find("/Blast/") != std::string::npos ||
          path.find("Card") != std::string::npos) {
        continue;
      }
      ++frames;
      EXPECT_EQ(drawn.width, kind.canvas) << path;
      EXPECT_EQ(drawn.height, kind.canvas) << path;
    }
    // Four idle frames and six each for walking, attacking and dying make 22. A picture left in
    // the folder by mistake fails this too, as it would be counted as a frame.
    EXPECT_EQ(frames, 4 + 6 * 3) << kind.id;
    for (const char* card : {"Card", "Card_Lock"}) {
      ASSERT_TRUE(drawn_.contains(folder + card)) << folder << card;
      EXPECT_EQ(drawn_[folder + card].width, 200);
      EXPECT_EQ(drawn_[folder + card].height, 260);
    }
  }
}

// Counts by moving on one character after each match, so overlapping matches count separately:
// "aa" occurs twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The game's rasteriser skips these or draws them wrong; none may appear.
TEST_F(EveryPicture, UsesOnlyWhatTheGamesRasteriserDraws) {
  for (const auto& [path, drawn] : drawn_) {
    // "nan" and "inf" catch coordinates that went wrong in a calculation and were written as text.
    // The search is for plain substrings, so an id or attribute containing those letters would
    // fail as well.
    for (const char* banned : {"<text", "<use", "<clipPath", "<mask", "<filter", "<image", "<style",
                               "<pattern", "objectBoundingBox", "nan", "inf"}) {
      EXPECT_EQ(drawn.text.find(banned), std::string::npos) << path << " has " << banned;
    }
    // SVG takes objectBoundingBox as the default when a gradient names no units, so the ban on
    // that word cannot catch a missing attribute. Equal counts do: "Gradient id=" matches linear
    // and radial gradients alike, and each needs its userSpaceOnUse.
    EXPECT_EQ(Count(drawn.text, "Gradient id="),
              Count(drawn.text, "gradientUnits=\"userSpaceOnUse\""))
        << path;
  }
}

// The stored text was drawn during suite setup, amid the rest of the catalogue. A draw() that used
// a fresh random seed or state left over from an earlier picture would differ here.
TEST_F(EveryPicture, DrawingAgainGivesTheSameBytes) {
  for (const Picture& picture : Catalogue()) {
    EXPECT_EQ(picture.draw().Text(), drawn_[picture.path].text) << picture.path;
  }
}

// Each kind looks like itself: no two kinds draw the same standing frame.
TEST_F(EveryPicture, KindsDifferAndAnimationsMove) {
  std::set<std::string> standing;
  for (const Kind& kind : AllKinds()) {
    const std::string folder = "Textures/Characters/Enemies/Enemy_" + kind.id + "/";
    // The set lives across all kinds, and insert reports false when an earlier kind already drew
    // exactly this text.
    EXPECT_TRUE(standing.insert(drawn_[folder + "Idle/0"].text).second) << kind.id;
    for (const char* animation : {"Walk", "Attack", "Dead"}) {
      // A new set for each animation: equal frames collapse into one entry, so a single repeat
      // among the six leaves five. Idle frames are not held to this.
      std::set<std::string> frames;
      for (int i = 0; i < 6; ++i)
        frames.insert(drawn_[folder + animation + "/" + std::to_string(i)].text);
      EXPECT_EQ(frames.size(), 6u) << kind.id << " " << animation << " repeats a frame";
    }
  }
}

}  // namespace
}  // namespace lanehold::art
