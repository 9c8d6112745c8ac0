// The eight unit kinds differ only in how one shot is fired: how many bullets, when, how long
// they live, whether the shot plays the shot animation and at what speed, how loud it is and
// whether it uses ammunition. One shot of each kind, plain and upgraded, and of kinds whose
// templates give a shipped behaviour other numbers, is watched frame by frame; then the
// rhythm of each kind's shots over the levels of AttackSpeed, whatever its shot animation, and
// the reach of the short-lived bullets once Range has grown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/UnitTestScene.h"
#include "battle/bullets/BulletController.h"
#include "battle/flow/Battle.h"
#include "data/Tables.h"
#include "platform/render/Animator.h"

namespace lanehold {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kLivesOn = -1;  // the bullet removes itself; its unit sets no end

using Levels = UnitDataController::UnitUpgradeData;

// The permanent levels of one stat of a kind, as the units placed from now on take them.
void SetLevels(const std::string& id, int Levels::*stat, int level) {
  for (auto& levels : Tables::UnitData->listUnitUpgradeData) {
    if (levels.UnitID == id) levels.*stat = level;
  }
}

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
  float volume;           // of the shot's sound
  // For a kind made only of data, its template's component: the kind "T", beside the eight.
  const char* component = nullptr;
};

// The template of a kind made only of data: a shipped behaviour with numbers of its own.
std::string TemplateOf(const char* component) {
  return std::string(
             R"(<Template><Instance template="Characters/Units/Unit Body" name="Unit_T">)") +
         "<Component " + component + R"(/><Object name="NormalSpawnBullet" x="50" y="50"/>)" +
         R"(<Object name="UpgradeSpawnBullet" x="60" y="50"/></Instance></Template>)";
}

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
  // The table holds eight kinds at most: a kind made only of data takes the place of them.
  std::vector<test::UnitRow> rows;
  if (c.component) {
    engine_.WriteResource("Prefabs/Characters/Units/Unit_T.prefab", TemplateOf(c.component));
    rows.push_back({.id = "T"});
  } else {
    for (const char* id : {"01", "02", "03", "04", "05", "06", "07", "08"})
      rows.push_back({.id = id});
  }
  const std::string sound = std::string("UnitShoots/snd_unitShoot_") + c.id;
  engine_.WriteResource("Audios/Sounds/" + sound + ".wav", test::PcmWav(0.05));
  Start(rows);
  UnitController& unit = Place(c.id);
  if (c.upgraded) unit.MarkUpgraded();
  ZombieBefore(unit);

  double shotAt = -1;
  std::map<std::uint64_t, Seen> bullets;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    engine_.Frames(1);
    const double now = Now();
    if (shotAt < 0 && unit.status.CurrentShoot == 1) {
      shotAt = now;
      EXPECT_EQ(unit.GetState() == UnitController::State::Shoot, c.playsShot);
      if (c.playsShot) {
        EXPECT_FLOAT_EQ(unit.animator->Speed(), c.animationSpeed);
      }
      EXPECT_EQ(unit.status.CurrentAmmo, c.usesAmmo ? 4 : 5);
    }
    std::set<std::uint64_t> present;
    for (const auto& child : Battle::Gameplay->gameplayRoot->Children()) {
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
  const auto sounds = Events("sound");
  const auto shotSound = std::ranges::find_if(
      sounds, [&](const test::LoggedEvent& event) { return event.Field("name") == sound; });
  ASSERT_NE(shotSound, sounds.end()) << "the shot made no sound";
  EXPECT_FLOAT_EQ(static_cast<float>(shotSound->Number("volume")), c.volume);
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
        KindCase{"TwinGunner", "01", false, {{0.15, 3}, {0.45, 3}}, true, true, 0.28f, 7.5f, 1},
        KindCase{
            "TwinGunnerUpgraded", "01", true, {{0.15, 3}, {0.45, 3}}, true, true, 0.22f, 7.5f, 1},
        KindCase{"PitchforkFarmer", "02", false, {{0, 0.5}}, false, true, 0.5f, 15, 1},
        KindCase{"Rifleman", "03", false, {{0, kLivesOn}}, true, true, 1, 15, 0.5f},
        KindCase{"RiflemanUpgraded", "03", true, {{0, 0.25}}, true, true, 1, 15, 0.5f},
        KindCase{"Shotgunner", "04", false, {{0, 4}}, true, true, 1, 15, 0.1f},
        KindCase{"Cannoneer", "05", false, {{0, kLivesOn}}, true, true, 0.5f, 15, 1},
        KindCase{"Flamer", "06", false, {{0, 0.4}}, true, false, 0, 15, 1},
        KindCase{"FlamerUpgraded", "06", true, {{0, 0.4}, {0.3, 0.4}}, true, false, 0, 15, 1},
        KindCase{"Rocketeer", "07", false, {{0.1, kLivesOn}}, true, true, 0.6f, 15, 0.3f},
        KindCase{"TeslaEngineer", "08", false, {{0, 0.3}}, true, false, 0, 15, 0.4f},
        KindCase{
            "TeslaEngineerUpgraded", "08", true, {{0, 0.3}, {0.25, 0.3}}, true, false, 0, 15, 0.4f},
        // Kinds made only of data fire as their templates say, not as a shipped kind does.
        KindCase{"DataOnlyOneBulletKind",
                 "T",
                 false,
                 {{0.2, 1.5}},
                 false,
                 true,
                 0.7f,
                 15,
                 0.25f,
                 R"(type="UnitController" unitID="T" shotVolume="0.25" shotAnimationSpeed="0.7" )"
                 R"(bulletDelay="0.2" bulletLifetime="1.5" usesAmmo="false")"},
        KindCase{"DataOnlyTwinPistols",
                 "T",
                 false,
                 {{0.1, 2}, {0.6, 2}},
                 true,
                 true,
                 0.4f,
                 3,
                 1,
                 R"(type="Unit01" unitID="T" shotAnimationSpeed="0.4" bulletDelay="0.1" )"
                 R"(secondBulletDelay="0.5" bulletLifetime="2" bulletDamageShare="0.2")"},
        KindCase{"DataOnlyBurstsUpgraded",
                 "T",
                 true,
                 {{0, 0.6}, {0.5, 0.6}},
                 true,
                 false,
                 0,
                 15,
                 0.8f,
                 R"(type="BurstingUnit" unitID="T" shotVolume="0.8" bulletLifetime="0.6" )"
                 R"(secondBurstDelay="0.5")"},
        KindCase{"DataOnlyBeamUpgraded",
                 "T",
                 true,
                 {{0, 0.7}},
                 true,
                 true,
                 1,
                 15,
                 1,
                 R"(type="Unit03" unitID="T" beamLifetime="0.7")"}),
    test::CaseName());

// The shot interval of each kind, at 0, 5 and 10 permanent levels of AttackSpeed and after the
// upgrade in battle (from level 0), with the table's own AttackSpeed of the kind.
struct RhythmCase : test::Named {
  const char* id;
  float attackSpeed;
  double atLevel0, atLevel5, atLevel10, upgradedInBattle;
};

class UnitKindRhythmTest : public test::UnitTestScene,
                           public testing::WithParamInterface<RhythmCase> {
 protected:
  // A shot that plays 5 frames at 16 a second, as the shipped units' does: longer than the
  // quickest intervals, and longer still at a kind's slow speeds.
  static constexpr const char* kLongShotAnimation = R"(<Animation>
  <State name="Idle" fps="10"><Frame sprite="Idle/0"/><Frame sprite="Idle/1"/></State>
  <State name="Shoot" fps="16" loop="false"><Frame sprite="S/0"/><Frame sprite="S/1"/>
    <Frame sprite="S/2"/><Frame sprite="S/3"/><Frame sprite="S/4"/></State>
  <State name="Reload" fps="10" loop="false"><Frame sprite="R/0"/></State>
  <State name="Dead" fps="10" loop="false"><Frame sprite="D/0"/></State>
</Animation>)";

  struct Watched {
    UnitController* unit;
    double expected;
    double from = 0;  // shots before this time are not counted
    std::vector<double> shots = {};
    int lastCount = 0;
  };

  // Every shot of each unit, and whether its shot animation fits the interval it is meant to
  // have.
  void Follow(std::vector<Watched>& watched, double seconds) {
    for (auto& w : watched) w.lastCount = w.unit->status.CurrentShoot;
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      engine_.Frames(1);
      for (auto& w : watched) {
        if (w.unit->status.CurrentShoot == w.lastCount) continue;
        w.lastCount = w.unit->status.CurrentShoot;
        if (Now() < w.from) continue;
        w.shots.push_back(Now());
        if (w.unit->GetState() == UnitController::State::Shoot) {
          EXPECT_LE(w.unit->animator->StateLength("Shoot") / w.unit->animator->Speed(),
                    w.expected + 1e-4)
              << "the shot animation outlasts the interval of " << w.expected << " s";
        }
      }
    }
  }
};

TEST_P(UnitKindRhythmTest, EveryLevelOfAttackSpeedShortensTheIntervalWhateverTheShotAnimation) {
  const auto& c = GetParam();
  engine_.WriteResource("Animations/Unit.anim", kLongShotAnimation);
  Start({{.id = c.id, .attackSpeed = c.attackSpeed, .magazine = -1, .shotsToUpgrade = 1}});
  SetGold(1000);
  std::vector<Watched> watched;
  SetLevels(c.id, &Levels::AttackSpeed, 0);
  watched.push_back({&Place(c.id, 1, PositionOf(1, 0)), c.atLevel0});
  UnitController& upgraded = Place(c.id, 1, PositionOf(1, 1));
  SetLevels(c.id, &Levels::AttackSpeed, 5);
  watched.push_back({&Place(c.id, 2, PositionOf(2, 0)), c.atLevel5});
  SetLevels(c.id, &Levels::AttackSpeed, 10);
  watched.push_back({&Place(c.id, 3, PositionOf(3, 0)), c.atLevel10});
  for (int lane = 1; lane <= 3; ++lane) Zombie("STILL", lane, PositionOf(lane, 1), 150);

  // The upgrade in battle, held for after the first shot; its shots count from then on.
  Seconds(0.3);
  test::PressAt(engine_.Get(), ScreenOfUnit(upgraded));
  for (int frame = 0; frame < 80 && !upgraded.IsUpgraded(); ++frame) {
    test::HoldAt(engine_.Get(), ScreenOfUnit(upgraded));
  }
  ASSERT_TRUE(upgraded.IsUpgraded());
  test::ReleaseAt(engine_.Get(), ScreenOfUnit(upgraded));
  watched.push_back({&upgraded, c.upgradedInBattle, Now()});

  Follow(watched, 8);
  for (const auto& w : watched) {
    ASSERT_GE(w.shots.size(), 3u) << "expected a shot every " << w.expected << " s";
    for (std::size_t i = 1; i < w.shots.size(); ++i) {
      EXPECT_NEAR(w.shots[i] - w.shots[i - 1], w.expected, 0.5 * kFrame)
          << "shot " << i << " of the unit meant to shoot every " << w.expected << " s";
    }
  }
}

// 7 − AttackSpeed × 0.1 seconds, rounded up to whole 0.2 s ticks; a level adds a tenth of the
// way from the table's value to 70, the upgrade in battle a tenth of the way left.
INSTANTIATE_TEST_SUITE_P(Kinds, UnitKindRhythmTest,
                         testing::Values(RhythmCase{"TwinGunner", "01", 57, 1.4, 0.8, 0.2, 1.2},
                                         RhythmCase{"PitchforkFarmer", "02", 55, 1.6, 0.8, 0.2,
                                                    1.4},
                                         RhythmCase{"Rifleman", "03", 51, 2.0, 1.0, 0.2, 1.8},
                                         RhythmCase{"Shotgunner", "04", 53, 1.8, 1.0, 0.2, 1.6},
                                         RhythmCase{"Cannoneer", "05", 51, 2.0, 1.0, 0.2, 1.8},
                                         RhythmCase{"Flamer", "06", 67, 0.4, 0.2, 0.2, 0.4},
                                         RhythmCase{"Rocketeer", "07", 57, 1.4, 0.8, 0.2, 1.2},
                                         RhythmCase{"TeslaEngineer", "08", 63, 0.8, 0.4, 0.2, 0.8}),
                         test::CaseName());

// The short-lived bullets against a zombie beyond the reach their templates were made for, but
// within the range of a unit with 5 levels of Range.
struct ReachCase : test::Named {
  const char* id;
  float range;        // the table's
  float attackSpeed;  // the table's
  float zombieDx;     // design pixels in front of the unit
};

class UnitKindReachTest : public test::UnitTestScene,
                          public testing::WithParamInterface<ReachCase> {
 protected:
  void SetUp() override {
    UnitTestScene::SetUp();
    // A flame reaching 275 px from the flamer at its lifetime of 0.4 s, an arc 378 px at 0.3 s,
    // a slash 190 px from the farmer: the reaches of their units at no level of Range.
    engine_.WriteResource("Prefabs/Bullets/Bullet_06.prefab",
                          FlyingBullet("450", R"(size="70 40")"));
    engine_.WriteResource("Prefabs/Bullets/Bullet_08.prefab",
                          FlyingBullet("1000", R"(size="40 40")"));
    engine_.WriteResource("Prefabs/Bullets/Bullet_02.prefab", R"(<Template>
  <Object name="Slash" layer="Gameplay">
    <Component type="BulletController" movement="Fixed"/>
    <Component type="BoxCollider" size="150 100" offset="75 0" isTrigger="true" category="Bullet"/>
  </Object>
</Template>)");
  }

  static std::string FlyingBullet(const std::string& speed, const std::string& body) {
    return R"(<Template><Object name="Shot" layer="Gameplay">
    <Component type="BulletController" moveSpeed=")" +
           speed + R"("/>
    <Component type="BoxCollider" )" +
           body + R"( isTrigger="true" category="Bullet"/></Object></Template>)";
  }
};

TEST_P(UnitKindReachTest, EveryShotReachesTheZombieItIsFiredAt) {
  const auto& c = GetParam();
  Start({{.id = c.id, .attackSpeed = c.attackSpeed, .range = c.range, .magazine = -1}});
  SetLevels(c.id, &Levels::Range, 5);
  UnitController& unit = Place(c.id);
  ASSERT_GT(unit.data.Range / 100 * 360, c.zombieDx) << "the zombie should be within range";
  ZombieBefore(unit, c.zombieDx);
  Seconds(4);
  unit.GetFreeze(10);  // no more shots; those on their way arrive
  Seconds(1);
  ASSERT_GE(unit.status.CurrentShoot, 2);
  EXPECT_EQ(Events("enemy_hit").size(), static_cast<std::size_t>(unit.status.CurrentShoot));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnitKindReachTest,
                         testing::Values(ReachCase{"Flamer", "06", 45, 67, 340},  // range 357 px
                                         ReachCase{"TeslaEngineer", "08", 60, 63, 450},  // 476 px
                                         ReachCase{"PitchforkFarmer", "02", 35, 55, 260}),  // 278
                         test::CaseName());

}  // namespace
}  // namespace lanehold
