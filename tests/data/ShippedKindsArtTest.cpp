// Every kind of the shipped tables has, among the generated and shipped resources, what the game
// looks up by its id: a row added without its pictures would fight unseen, one without its shot
// sound silent, one without its bullet template would fire nothing. The frames are those the
// shared animation files play, taken from the kind's own folder as the battle takes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/EnemyDataController.h"
#include "data/Tables.h"
#include "data/UnitDataController.h"
#include "platform/data/ResourceStore.h"
#include "platform/render/AnimationClip.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

class ShippedKindsArtTest : public testing::Test {
 protected:
  void SetUp() override { engine_.AddStartupObjects(); }

  // "State/frame" for every frame each state of the animation file plays.
  std::vector<std::string> FramesOf(std::string_view animation) {
    const auto controller = LoadAnimatorController(engine_->Resources(), animation);
    EXPECT_TRUE(controller) << animation;
    std::vector<std::string> frames;
    if (!controller) return frames;
    for (const AnimationClip& state : controller->states) {
      for (const std::string& sprite : state.frames) {
        frames.push_back(state.name + "/" + sprite.substr(sprite.find_last_of('/') + 1));
      }
    }
    return frames;
  }

  void ExpectPicture(const std::string& path) const {
    EXPECT_TRUE(art_.FindImage(path)) << "no picture " << path;
  }

  test::TestEngine engine_;
  ResourceStore art_{{LANEHOLD_GENERATED_DIR, test::ShippedResources()}};
};

TEST_F(ShippedKindsArtTest, EveryUnitKindHasItsFramesCardsShotSoundAndBullet) {
  const auto frames = FramesOf("Unit");
  ASSERT_FALSE(frames.empty());
  for (const auto& unit : Tables::UnitData->listUnitData) {
    const std::string folder = "Textures/Characters/Units/Unit_" + unit.UnitID + "/";
    for (const char* look : {"Normal/", "Upgrade/"}) {
      for (const std::string& frame : frames) ExpectPicture(folder + look + frame);
    }
    for (const char* picture : {"Icon", "Icon_Upgrade", "Card"}) ExpectPicture(folder + picture);
    const std::string sound = "Audios/Sounds/UnitShoots/snd_unitShoot_" + unit.UnitID;
    EXPECT_TRUE(art_.Find(sound, {".wav"})) << "no sound " << sound;
    const std::string bullet = "Prefabs/Bullets/Bullet_" + unit.UnitID;
    EXPECT_TRUE(art_.Find(bullet, {".prefab"})) << "no template " << bullet;
  }
}

TEST_F(ShippedKindsArtTest, EveryZombieKindHasItsFramesAndCards) {
  const auto frames = FramesOf("Enemy");
  ASSERT_FALSE(frames.empty());
  for (const auto& enemy : Tables::EnemyData->listEnemyData) {
    const std::string folder = "Textures/Characters/Enemies/Enemy_" + enemy.EnemyID + "/";
    for (const std::string& frame : frames) ExpectPicture(folder + frame);
    for (const char* picture : {"Card", "Card_Lock"}) ExpectPicture(folder + picture);
  }
}

}  // namespace
}  // namespace lanehold
