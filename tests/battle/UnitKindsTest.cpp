// The eight unit kinds differ only in how one shot is fired: how many bullets, when, how long
// they live, whether the shot plays the shot animation and at what speed, and whether it uses
// ammunition. One shot of each kind, plain and upgraded, is watched frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/BulletController.h"
#include "battle/UnitTestScene.h"
#include "platform/render/Animator.h"

namespace lanehold {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kLivesOn = -1;  // the bullet removes itself; its unit sets no end

struct FiredBullet {
  double delay;     // seconds after the shot
  double lifetime;  // seconds, or kLivesOn
};

struct KindCase : test::Named {
  const char* id;
  bool upgraded;
  std::vector<FiredBullet> bullets;
  bool usesAmmo;
  bool playsShot;  // the unit goes into the "Shoot" state
  float animationSpeed;
  float damagePerBullet;  // the table's 10 fights as 15
};

class UnitKindsTest : public test::UnitTestScene, public testing::WithParamInterface<KindCase> {
 protected:
  // When a bullet was first and last seen under the battlefield's root, and its damage.
  struct Seen {
    double made = -1;
    double gone = -1;
    float damage = 0;
  };
};

TEST_P(UnitKindsTest, OneShotFiresItsBulletsAtTheirTimesForTheirLifetimes) {
  const auto& c = GetParam();
  std::vector<test::UnitRow> rows;
  for (const char* id : {"01", "02", "03", "04", "05", "06", "07", "08"})
    rows.push_back({.id = id});
  Start(rows);
  UnitController& unit = Place(c.id);
  unit.status.IsUpgraded = c.upgraded;
  ZombieBefore(unit);

  double shotAt = -1;
  std::map<std::uint64_t, Seen> bullets;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    engine_.Frames(1);
    const double now = Now();
    if (shotAt < 0 && unit.status.CurrentShoot == 1) {
      shotAt = now;
      EXPECT_EQ(unit.action.Shoot, c.playsShot);
      if (c.playsShot) {
        EXPECT_FLOAT_EQ(unit.animator->Speed(), c.animationSpeed);
      }
      EXPECT_EQ(unit.status.CurrentAmmo, c.usesAmmo ? 4 : 5);
    }
    std::set<std::uint64_t> present;
    for (const auto& child : Master::Gameplay->gameplayRoot->Children()) {
      if (child->IsDestroyed() || child->Name() != "TestBullet") continue;
      present.insert(child->InstanceId());
      auto& seen = bullets[child->InstanceId()];
      if (seen.made < 0) {
        seen.made = now;
        seen.damage = child->GetComponent<BulletController>()->damage;
      }
    }
    for (auto& [id, seen] : bullets) {
      if (seen.gone < 0 && !present.contains(id)) seen.gone = now;
    }
  }
  ASSERT_GT(shotAt, 0) << "the unit never shot";
  EXPECT_EQ(unit.status.CurrentShoot, 1);  // one shot in six seconds
  ASSERT_EQ(bullets.size(), c.bullets.size());
  std::size_t i = 0;
  for (const auto& [id, seen] : bullets) {  // instance numbers grow: in the order made
    const FiredBullet& expected = c.bullets[i++];
    EXPECT_NEAR(seen.made - shotAt, expected.delay, 1.5 * kFrame) << "bullet " << i;
    EXPECT_FLOAT_EQ(seen.damage, c.damagePerBullet) << "bullet " << i;
    if (expected.lifetime == kLivesOn) {
      EXPECT_LT(seen.gone, 0) << "bullet " << i << " should live on";
    } else {
      EXPECT_NEAR(seen.gone - seen.made, expected.lifetime, 1.5 * kFrame) << "bullet " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnitKindsTest,
    testing::Values(
        KindCase{"TwinGunner", "01", false, {{0.15, 3}, {0.45, 3}}, true, true, 0.28f, 7.5f},
        KindCase{"TwinGunnerUpgraded", "01", true, {{0.15, 3}, {0.45, 3}}, true, true, 0.22f, 7.5f},
        KindCase{"PitchforkFarmer", "02", false, {{0, 0.5}}, false, true, 0.5f, 15},
        KindCase{"Rifleman", "03", false, {{0, kLivesOn}}, true, true, 1, 15},
        KindCase{"RiflemanUpgraded", "03", true, {{0, 0.25}}, true, true, 1, 15},
        KindCase{"Shotgunner", "04", false, {{0, 4}}, true, true, 1, 15},
        KindCase{"Cannoneer", "05", false, {{0, kLivesOn}}, true, true, 0.5f, 15},
        KindCase{"Flamer", "06", false, {{0, 0.4}}, true, false, 0, 15},
        KindCase{"FlamerUpgraded", "06", true, {{0, 0.4}, {0.3, 0.4}}, true, false, 0, 15},
        KindCase{"Rocketeer", "07", false, {{0.1, kLivesOn}}, true, true, 0.6f, 15},
        KindCase{"TeslaEngineer", "08", false, {{0, 0.3}}, true, false, 0, 15},
        KindCase{"TeslaEngineerUpgraded", "08", true, {{0, 0.3}, {0.25, 0.3}}, true, false, 0, 15}),
    test::CaseName());

}  // namespace
}  // namespace lanehold
