// A placed unit in a running battle: its reach, the rhythm of its shots, its magazine and the tap
// that reloads it, the hold that upgrades it, zombie weapons that hurt and freeze it, its death,
// and the pictures it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/UnitTestScene.h"
#include "battle/flow/Battle.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Widget.h"
#include "support/TableText.h"

namespace lanehold {
namespace {

using test::kPixel;
using test::UnitRow;

// A reference that is empty or whose object has been destroyed tests false, so a missing part
// counts as not shown instead of being dereferenced.
bool Shown(const Ref<GameObject>& part) {
  return part && part->ActiveInHierarchy();
}
// Components have no active state of their own here: the answer comes from the object that carries
// them.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->Object().ActiveInHierarchy();
}

// One place for the zombie relative to the unit, in design pixels; 360 of them make one world
// unit.
struct ReachCase : test::Named {
  float dx;  // design pixels to the right of the unit
  float dy;
  bool otherLane;
  bool inReach;
};

class UnitReachTest : public test::UnitTestScene, public testing::WithParamInterface<ReachCase> {};

// A Range of 100 fights as 150: 1.5 world units, 540 px.
TEST_P(UnitReachTest, AZombieCountsWhenLevelOrToTheRightAndCloserThanTheRange) {
  const auto& c = GetParam();
  Start({{.id = "T", .range = 100}});
  UnitController& unit = Place("T", 2);
  Zombie("STILL", c.otherLane ? 1 : 2, unit.Object().Position(), c.dx, c.dy);
  Seconds(0.25);
  EXPECT_EQ(unit.IsCanShoot(), c.inReach);
  EXPECT_EQ(unit.status.CurrentShoot, c.inReach ? 1 : 0);
}

// 538 and 542 lie 2 px either side of the 540 px limit. 300 across and 300 up is a distance of
// about 424 px, inside; 100 across and 560 up is about 569 px, outside.
INSTANTIATE_TEST_SUITE_P(Cases, UnitReachTest,
                         testing::Values(ReachCase{"LevelWithTheUnit", 0, 0, false, true},
                                         ReachCase{"APixelToTheLeft", -1, 0, false, false},
                                         ReachCase{"FarToTheLeft", -300, 0, false, false},
                                         ReachCase{"JustInsideTheRange", 538, 0, false, true},
                                         ReachCase{"JustPastTheRange", 542, 0, false, false},
                                         ReachCase{"AboveWithinTheRange", 300, 300, false, true},
                                         // Near enough in x, but the distance counts every axis.
                                         ReachCase{"AboveBeyondTheRange", 100, 560, false, false},
                                         ReachCase{"InReachButInAnotherLane", 100, 0, true, false}),
                         test::CaseName());

// The interval is (70 - attackSpeed) / 10 seconds: 55 gives 1.5 s, 69 gives 0.1 s and 70 gives
// none at all, which leaves the tick as the only limit.
struct RhythmCase : test::Named {
  float attackSpeed;
  int shotsIn4Seconds;
};

class UnitRhythmTest : public test::UnitTestScene,
                       public testing::WithParamInterface<RhythmCase> {};

// The first shot comes at the first 0.2 s tick; later ones when the countdown, moving in steps of
// 0.2 s, reaches 0: the interval rounds up to whole ticks, and never beats one a tick.
TEST_P(UnitRhythmTest, ShotsComeAtTheIntervalRoundedUpToWholeTicks) {
  // A magazine of -1 never runs empty. With the default of 5 the fast cases would stop after five
  // shots and wait for a tap.
  Start({{.id = "T", .attackSpeed = GetParam().attackSpeed, .magazine = -1}});
  UnitController& unit = Place("T");
  ZombieBefore(unit);
  // Ends half a tick after the one at 4.0 s, so a small drift in the clock cannot add or lose a
  // shot.
  Seconds(4.1);
  EXPECT_EQ(unit.status.CurrentShoot, GetParam().shotsIn4Seconds);
}

// Ticks from 0.2 to 4.0 s make 20 shots. An interval of 1.5 s becomes 1.6 s, with shots at 0.2,
// 1.8 and 3.4 s and the next only at 5.0 s. With 7 s the second shot would come at 7.2 s.
INSTANTIATE_TEST_SUITE_P(Cases, UnitRhythmTest,
                         testing::Values(RhythmCase{"Fastest", 70, 20},
                                         RhythmCase{"FasterThanATick", 69, 20},
                                         RhythmCase{"OneAndAHalfSeconds", 55, 3},
                                         RhythmCase{"SevenSeconds", 0, 1}),
                         test::CaseName());

class UnitTest : public test::UnitTestScene {};

TEST_F(UnitTest, AnEmptyMagazineStopsTheShotsUntilATapReloadsIt) {
  // A shot every 1.6 s, and enough shots to upgrade by the time the magazine is empty: the tap
  // still means reload.
  Start({{.id = "T", .attackSpeed = 55, .magazine = 2, .shotsToUpgrade = 2}});
  UnitController& unit = Place("T");
  ZombieBefore(unit);
  Seconds(3.5);
  EXPECT_EQ(unit.status.CurrentShoot, 2);
  EXPECT_EQ(unit.status.CurrentAmmo, 0);
  EXPECT_FALSE(unit.IsCanShoot());
  EXPECT_TRUE(Shown(unit.reloadAlert));
  EXPECT_FALSE(Shown(unit.upgradeAlert));      // the reload cue wins
  EXPECT_EQ(Sounds("snd_unitNeedReload"), 1);  // once for this empty magazine
  EXPECT_EQ(Events("unit_needs_reload").size(), 1u);

  Tap(unit);
  EXPECT_TRUE(unit.GetState() == UnitController::State::Reload);
  EXPECT_FALSE(unit.isHoldingTouch());
  EXPECT_EQ(Sounds("snd_unitReload"), 1);
  Seconds(0.9);  // the reload plays 0.6 s at speed 0.6
  EXPECT_EQ(unit.status.CurrentAmmo, 0);
  Seconds(0.2);
  EXPECT_EQ(Events("unit_reloaded").size(), 1u);
  EXPECT_EQ(unit.status.CurrentAmmo + unit.status.CurrentShoot, 2 + 2);  // full, then firing
  EXPECT_FALSE(Shown(unit.reloadAlert));
  // The first shot after a reload comes at the next tick, not a whole interval later.
  Seconds(0.25);
  EXPECT_EQ(unit.status.CurrentShoot, 3);
  EXPECT_FALSE(unit.IsUpgrading());
}

// Where on the reload cue a finger lands: a corner (inset by a pixel) or its centre.
struct CueSpotCase : test::Named {
  float across;  // 0 the cue's left edge, 1 its right
  float up;      // 0 its bottom edge, 1 its top
};

class ReloadCueTest : public test::UnitTestScene,
                      public testing::WithParamInterface<CueSpotCase> {};

// The cue floats by the unit's head, partly beside its body; a tap anywhere on it is a tap on
// the unit.
TEST_P(ReloadCueTest, ATapOnTheCueReloadsTheUnit) {
  Start({{.id = "T", .attackSpeed = 55, .magazine = 1}});
  UnitController& unit = Place("T");
  ZombieBefore(unit);
  Seconds(1);
  ASSERT_TRUE(Shown(unit.reloadAlert));
  const auto corners = unit.reloadAlert->GetComponent<Widget>()->WorldCorners();
  const Vec2 low{std::min(corners[0].x, corners[2].x) + kPixel,
                 std::min(corners[0].y, corners[2].y) + kPixel};
  const Vec2 high{std::max(corners[0].x, corners[2].x) - kPixel,
                  std::max(corners[0].y, corners[2].y) - kPixel};
  const Vec2 spot{low.x + (high.x - low.x) * GetParam().across,
                  low.y + (high.y - low.y) * GetParam().up};
  const Vec2 screen = Battle::Gameplay->myCamera->WorldToScreen(spot);
  test::TapAt(engine_.Get(), screen);
  test::IdleFrame(engine_.Get(), screen);
  EXPECT_TRUE(unit.GetState() == UnitController::State::Reload);
  EXPECT_EQ(Sounds("snd_unitReload"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReloadCueTest,
                         testing::Values(CueSpotCase{"Centre", 0.5f, 0.5f},
                                         CueSpotCase{"BottomLeft", 0, 0},
                                         CueSpotCase{"TopLeft", 0, 1},
                                         CueSpotCase{"BottomRight", 1, 0},
                                         CueSpotCase{"TopRight", 1, 1}),
                         test::CaseName());

TEST_F(UnitTest, AUnitThatNeverReloadsKeepsShootingAndATapStartsAHold) {
  Start({{.id = "T", .attackSpeed = 70, .magazine = -1}});
  UnitController& unit = Place("T");
  ZombieBefore(unit);
  Seconds(2.05);
  EXPECT_EQ(unit.status.CurrentShoot, 10);
  EXPECT_FALSE(Shown(unit.reloadAlert));
  EXPECT_TRUE(Events("unit_needs_reload").empty());

  const Vec2 at = ScreenOfUnit(unit);
  test::PressAt(engine_.Get(), at);
  EXPECT_TRUE(unit.isHoldingTouch());
  EXPECT_FALSE(unit.GetState() == UnitController::State::Reload);
  test::ReleaseAt(engine_.Get(), at);
  EXPECT_FALSE(unit.isHoldingTouch());
}

TEST_F(UnitTest, AFrozenEmptyUnitIgnoresTapsUntilItThaws) {
  Start({{.id = "T", .attackSpeed = 70, .magazine = 1}});
  UnitController& unit = Place("T");
  ZombieBefore(unit);
  Seconds(0.3);
  ASSERT_EQ(unit.status.CurrentAmmo, 0);
  unit.GetFreeze(1);
  EXPECT_TRUE(Shown(unit.freezeEffect));
  Tap(unit);
  EXPECT_FALSE(unit.GetState() == UnitController::State::Reload);
  EXPECT_EQ(Sounds("snd_unitReload"), 0);

  Seconds(1.05);
  EXPECT_FALSE(unit.IsFreezing());
  EXPECT_FALSE(Shown(unit.freezeEffect));
  Tap(unit);
  EXPECT_TRUE(unit.GetState() == UnitController::State::Reload);
}

TEST_F(UnitTest, ASecondFreezeKeepsTheUnitFrozenUntilItIsOver) {
  Start({{.id = "T", .attackSpeed = 70, .magazine = -1}});
  UnitController& unit = Place("T");
  ZombieBefore(unit);
  Seconds(0.3);
  unit.GetFreeze(1);
  Seconds(0.6);
  unit.GetFreeze(1);
  const int shots = unit.status.CurrentShoot;
  Seconds(0.9);  // past the first one's end
  EXPECT_TRUE(unit.IsFreezing());
  EXPECT_TRUE(Shown(unit.freezeEffect));
  EXPECT_EQ(unit.status.CurrentShoot, shots);
  Seconds(0.3);
  EXPECT_FALSE(unit.IsFreezing());
  EXPECT_FALSE(Shown(unit.freezeEffect));
  Seconds(0.5);
  EXPECT_GT(unit.status.CurrentShoot, shots);
}

// A unit one shot short of its upgrade, holding a tenth of its price in gold more than the
// upgrade costs, with a zombie in reach.
class UnitUpgradeTest : public test::UnitTestScene {
 protected:
  UnitController& ReadyToUpgrade(int gold = 150) {
    Start({{.id = "T",
            .health = 100,
            .damage = 10,
            .attackSpeed = 50,
            .range = 200,
            .critical = 10,
            .shotsToUpgrade = 1,
            .price = 50}});
    UnitController& unit = Place("T");
    ZombieBefore(unit);
    Seconds(0.3);
    EXPECT_TRUE(unit.IsCanUpgrade());
    SetGold(gold);
    return unit;
  }

  // Leaves the finger down: a test goes on with Hold, and lifts the finger with Release where that
  // matters.
  void Press(const UnitController& unit) { test::PressAt(engine_.Get(), ScreenOfUnit(unit)); }
  // Keeps the finger down on the unit for `seconds` more.
  void Hold(const UnitController& unit, double seconds) {
    // Rounds to whole frames at 60 a second, as Seconds does: 0.05 s is 3 frames and 0.8 s is 48.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      test::HoldAt(engine_.Get(), ScreenOfUnit(unit));
    }
  }
  void Release(const UnitController& unit) { test::ReleaseAt(engine_.Get(), ScreenOfUnit(unit)); }

  // Asks the source on the bar itself whether it is playing now; the event log counts starts and
  // could not show that a loop has ended. A unit without that source counts as silent.
  bool SoundLoops(const UnitController& unit) const {
    const auto* sound =
        Master::GetComponentOfChild<AudioSource>(&unit.Object(), "UpgradeBar").Get();
    return sound && sound->IsPlaying();
  }
};

TEST_F(UnitUpgradeTest, HoldingShowsTheBarAfterATenthAndUpgradesASecondLaterForTwiceThePrice) {
  UnitController& unit = ReadyToUpgrade();
  EXPECT_TRUE(Shown(unit.upgradeAlert));
  EXPECT_FALSE(Shown(unit.shootBar));
  EXPECT_EQ(unit.priceUpgrade->text, "100");

  Press(unit);
  Hold(unit, 0.05);
  EXPECT_FALSE(Shown(unit.upgradeBar));
  Hold(unit, 0.1);
  EXPECT_TRUE(Shown(unit.upgradeBar));
  EXPECT_TRUE(SoundLoops(unit));
  Hold(unit, 0.8);
  EXPECT_FALSE(unit.IsUpgraded());
  EXPECT_EQ(Gold(), 150);
  Hold(unit, 0.3);
  EXPECT_TRUE(unit.IsUpgraded());
  EXPECT_EQ(Gold(), 50);
  EXPECT_FALSE(SoundLoops(unit));
  EXPECT_FALSE(Shown(unit.upgradeBar));
  EXPECT_FALSE(Shown(unit.upgradeAlert));
  EXPECT_EQ(Sounds("snd_buy"), 1);
  ASSERT_EQ(Events("unit_upgraded").size(), 1u);
  EXPECT_EQ(Events("unit_upgraded")[0].Field("unit"), "T");
  EXPECT_TRUE(test::FindEvent(Events("gold"), "gold", "reason", "unit_upgraded"));

  Release(unit);
  Seconds(1);
  EXPECT_FALSE(Shown(unit.shootBar));  // for good
  EXPECT_FALSE(Shown(unit.upgradeAlert));
}

TEST_F(UnitUpgradeTest, TheUpgradeGrowsTheStatsAndHealsToTheNewMaximum) {
  UnitController& unit = ReadyToUpgrade();
  unit.GetHit(100);  // of 150
  const float before = unit.data.AttackSpeed;
  Press(unit);
  Hold(unit, 1.3);
  ASSERT_TRUE(unit.IsUpgraded());
  EXPECT_FLOAT_EQ(unit.data.Health, Master::IncreaseValues(150, 1, 12));  // 252
  EXPECT_FLOAT_EQ(unit.status.CurrentHealth, unit.data.Health);
  EXPECT_FLOAT_EQ(unit.data.Damage, Master::IncreaseValues(15, 1, 18));
  EXPECT_FLOAT_EQ(unit.data.Range, Master::IncreaseValues(300, 1, 8));
  EXPECT_FLOAT_EQ(unit.data.Critical, Master::IncreaseValues(15, 1, 10));
  EXPECT_FLOAT_EQ(unit.data.AttackSpeed, before + (70 - before) / 10);
}

TEST_F(UnitUpgradeTest, AFingerLiftedBeforeATenthShowsTheBarForOneTickAndChargesNothing) {
  UnitController& unit = ReadyToUpgrade();
  Press(unit);
  Hold(unit, 0.05);
  Release(unit);
  // The bar shows when the tenth is up, until the next 0.02 s tick (often in the same frame).
  int framesShown = 0;
  for (int frame = 0; frame < 30; ++frame) {
    test::IdleFrame(engine_.Get());
    framesShown += Shown(unit.upgradeBar) ? 1 : 0;
  }
  EXPECT_LE(framesShown, 2);
  Seconds(2);
  EXPECT_FALSE(Shown(unit.upgradeBar));
  EXPECT_FLOAT_EQ(unit.upgradeBar->value, 0);
  EXPECT_FALSE(unit.IsUpgraded());
  EXPECT_EQ(Gold(), 150);
}

TEST_F(UnitUpgradeTest, WithoutTheGoldTheBarHoldsStillAndGoesOnWhenTheGoldComes) {
  UnitController& unit = ReadyToUpgrade(99);
  Press(unit);
  Hold(unit, 0.6);
  EXPECT_EQ(unit.priceUpgrade->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_TRUE(Shown(unit.upgradeBar));
  EXPECT_FLOAT_EQ(unit.upgradeBar->value, 0);
  EXPECT_FALSE(SoundLoops(unit));

  SetGold(100);
  Hold(unit, 0.5);
  EXPECT_GT(unit.upgradeBar->value, 0.3f);
  EXPECT_TRUE(SoundLoops(unit));
  EXPECT_EQ(unit.priceUpgrade->GetColor(), (Color{1, 237.0f / 255, 0, 1}));
  SetGold(99);
  Hold(unit, 0.1);
  const float heldAt = unit.upgradeBar->value;
  Hold(unit, 0.3);
  EXPECT_FLOAT_EQ(unit.upgradeBar->value, heldAt);
  EXPECT_FALSE(unit.IsUpgraded());

  SetGold(100);
  Hold(unit, 0.8);
  EXPECT_TRUE(unit.IsUpgraded());
  EXPECT_EQ(Gold(), 0);
}

TEST_F(UnitTest, AFreezingWeaponHurtsAndFreezesTheUnitWhichStopsShooting) {
  engine_.WriteResource(
      "Prefabs/Characters/Enemies/Enemy_FREEZER.prefab",
      test::Replaced(test::Replaced(test::kTestZombie, R"(enemyID="%s")",
                                    R"(enemyID="STRIKER" weaponName="WeaponEnemyFreeze")"),
                     R"(name="Weapon")", R"(name="WeaponEnemyFreeze")"));
  Start({{.id = "T", .health = 100, .attackSpeed = 70, .magazine = -1}});
  UnitController& unit = Place("T");
  ZombieBefore(unit, 100, "FREEZER");
  Seconds(0.7);  // the weapon shows 0.3 s into the first strike, at the first check
  const auto hits = Events("unit_hit");
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].Number("damage"), 15);
  EXPECT_EQ(hits[0].Number("health"), 150 - 15);
  EXPECT_TRUE(unit.IsFreezing());
  ASSERT_EQ(Events("unit_frozen").size(), 1u);
  EXPECT_EQ(Events("unit_frozen")[0].Number("seconds"), 2);
  const int shots = unit.status.CurrentShoot;
  Seconds(1.5);
  EXPECT_EQ(unit.status.CurrentShoot, shots);
}

TEST_F(UnitTest, ADeadUnitLeavesItsLaneAtOnceAndFadesAway) {
  Start({{.id = "T", .health = 10}});
  UnitController& unit = Place("T");
  const Ref<GameObject> object = unit.Object().SelfRef();
  ZombieBefore(unit, 100, "STRIKER");
  Seconds(0.7);
  EXPECT_TRUE(unit.IsDead());
  EXPECT_FALSE(Battle::Lane->isExistCharacterByTagInLane(2, "Unit"));
  EXPECT_EQ(Battle::Gameplay->unitsDead, 1);
  EXPECT_FALSE(Shown(unit.general));
  ASSERT_EQ(Events("unit_dead").size(), 1u);
  EXPECT_EQ(Events("unit_dead")[0].Field("lane"), "2");
  EXPECT_EQ(Sounds("snd_unitDead"), 1);
  Seconds(1);
  EXPECT_TRUE(object);  // the fall, then the fade
  Seconds(0.7);
  EXPECT_FALSE(object);
}

TEST_F(UnitTest, AUnitWhoseKindIsNotInTheTableIsTakenAwayWithAMessage) {
  engine_.WriteResource("Prefabs/Characters/Units/Unit_ZZ.prefab",
                        test::Replaced(test::kBaseUnit, R"(unitID="T")", R"(unitID="ZZ")"));
  Start({{.id = "T"}});
  test::LogCapture log;
  const Ref<GameObject> unit =
      engine_->Instantiate(*Master::GetUnitPrefabByID("ZZ"), Battle::Gameplay->unitsRoot.Get());
  engine_.Frames(2);
  EXPECT_FALSE(unit);
  EXPECT_TRUE(log.Contains("unit \"ZZ\" has no row in the unit table"));
}

TEST_F(UnitTest, AUnitShowsItsOwnSetOfPicturesAndLowerUnitsDrawInFront) {
  Start({{.id = "T"}});
  const Ref<GameObject> dragged =
      engine_->Instantiate(*Master::GetUnitPrefabByID("T"), Battle::Gameplay->unitsRoot.Get());
  engine_.Frames(2);
  const auto* sprite = Master::GetComponentOfChild<SpriteRenderer>(dragged.Get(), "Sprite").Get();
  EXPECT_EQ(sprite->sprite, "Textures/Characters/Units/Unit_T/Normal/Idle/0");
  EXPECT_EQ(sprite->sortingOrder, 1000);  // above everything while dragged

  UnitController& upper = Place("T", 1);
  UnitController& lower = Place("T", 3);
  engine_.Frames(1);
  const auto order = [](const UnitController& unit) { return unit.spriteRenderer->sortingOrder; };
  EXPECT_EQ(order(lower), -1000 - static_cast<int>(std::trunc(lower.Object().LocalPosition().y)));
  EXPECT_GT(order(lower), order(upper));
  lower.MarkUpgraded();
  engine_.Frames(1);
  EXPECT_EQ(lower.spriteRenderer->sprite.rfind("Textures/Characters/Units/Unit_T/Upgrade/Idle/", 0),
            0u);
}

}  // namespace
}  // namespace lanehold
