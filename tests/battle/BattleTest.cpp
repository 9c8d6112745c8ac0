// A battle played headless on small test levels of its own: waves, gold, the end test and the
// zombie's reach, strikes, hits and death.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "battle/flow/LevelController.h"
#include "battle/units/UnitController.h"
#include "battle/zombies/EnemyController.h"
#include "core/Master.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/TextureWidget.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// A zombie without pictures: the behaviour, a body, a weapon and the pieces it looks up.
constexpr const char* kTestEnemy = R"(<Template>
  <Object name="TestZombie" tag="Enemy" layer="Gameplay">
    <Component type="EnemyController" enemyID="%s"/>
    <Component type="Animator" controller="Enemy"/>
    <Component type="BoxCollider" size="60 100" offset="0 50" isTrigger="true" category="Enemy"/>
    <Object name="Sprite"><Component type="SpriteRenderer" size="160 160" pivot="Bottom"/></Object>
    <Object name="Weapon" tag="WeaponEnemy" x="-85" y="55"><Component type="BoxCollider" size="90 80" isTrigger="true" category="WeaponEnemy"/></Object>
    <Object name="FreezeEffect"><Component type="TextureWidget" fillKind="Vertical"/></Object>
    <Object name="HealthBar">
      <Component type="Slider" foreground="Fill"/>
      <Object name="Fill"><Component type="TextureWidget" pivot="Left"/></Object>
    </Object>
  </Object>
</Template>)";

// Values change with the level before a zombie uses them: at level 1 a Health of 100 becomes 150
// and an AttackSpeed of 80 becomes 120. FAST exists to cross its lane within three seconds, while
// A is slow enough to stay in it throughout these tests.
constexpr const char* kTestEnemies = R"(<EnemyDataCollection><Enemies>
  <Enemy><EnemyID>A</EnemyID><Health>100</Health><Damage>10</Damage><MoveSpeed>10</MoveSpeed>
    <AttackSpeed>80</AttackSpeed><Range>100</Range><CoinDrop>0</CoinDrop></Enemy>
  <Enemy><EnemyID>FAST</EnemyID><Health>100</Health><Damage>0</Damage><MoveSpeed>400</MoveSpeed>
    <AttackSpeed>0</AttackSpeed><Range>40</Range><CoinDrop>1</CoinDrop></Enemy>
  <Enemy><EnemyID>NOHEALTH</EnemyID><Health>0</Health><Damage>0</Damage><MoveSpeed>10</MoveSpeed>
    <AttackSpeed>0</AttackSpeed><Range>0</Range><CoinDrop>0</CoinDrop></Enemy>
</Enemies></EnemyDataCollection>)";

struct Sequence {
  // Seconds after the previous spawn, or after the wave's start for its first sequence.
  float time;
  std::vector<std::pair<std::string, int>> enemies;  // id, lane
};
using Wave = std::vector<Sequence>;

// Writes a table with a single level of three lanes. In the nested braces of the callers the
// outermost pair holds the waves, the next one wave, the next a sequence, and the innermost pairs
// are an id with its lane, numbered from 1.
std::string LevelTable(const std::vector<Wave>& waves, int allowedDead = 3) {
  std::string xml =
      "<LevelDataCollection><Levels><Level><NumberOfLanes>3</NumberOfLanes>"
      "<NumberOfPositionsCanBuildUnitInLane>4</NumberOfPositionsCanBuildUnitInLane>"
      "<NumberOfUnitsAllowedDead>" +
      std::to_string(allowedDead) +
      "</NumberOfUnitsAllowedDead><InitialGold>100</InitialGold><Waves>";
  for (const auto& wave : waves) {
    xml += "<Wave><Sequences>";
    for (const auto& sequence : wave) {
      xml += "<Sequence><Time>" + std::to_string(sequence.time) + "</Time><Enemies>";
      for (const auto& [id, lane] : sequence.enemies) {
        xml +=
            "<Enemy><EnemyID>" + id + "</EnemyID><Lane>" + std::to_string(lane) + "</Lane></Enemy>";
      }
      xml += "</Enemies></Sequence>";
    }
    xml += "</Sequences></Wave>";
  }
  return xml + "</Waves></Level></Levels></LevelDataCollection>";
}

class BattleTest : public testing::Test {
 protected:
  // Only files are written here. The startup objects and the scene are added later, in Start, so
  // that what they load is this data, and so that each test can choose its own level first.
  void SetUp() override {
    engine_.WriteResource("Data/Characters/EnemyData.xml", kTestEnemies);
    for (const char* id : {"A", "FAST", "NOHEALTH"}) {
      std::string text = kTestEnemy;
      // Puts the id in place of the two characters "%s"; the template must contain that mark, as
      // the position found is used directly.
      text.replace(text.find("%s"), 2, id);
      engine_.WriteResource(std::string("Prefabs/Characters/Enemies/Enemy_") + id + ".prefab",
                            text);
    }
    engine_.WriteResource("Scenes/Battlefield.scene",
                          R"(<Scene><Instance template="Battle/Gameplay Root"/></Scene>)");
  }

  // Starts a battle of the level; with no title and no curtain it runs from the first frame.
  void Start(const std::vector<Wave>& waves, int allowedDead = 3) {
    engine_.WriteResource("Data/Levels/LevelData.xml", LevelTable(waves, allowedDead));
    engine_.AddStartupObjects();
    engine_->AddScene("Battlefield");
    engine_.Frames(1);
    // ASSERT macros need a function returning void, which is why Start returns nothing.
    ASSERT_TRUE(Master::isGameStart);
  }

  // Runs whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a product just
  // below a whole number does not lose one: 1.95 s gives 117 frames and 1.0 / 60 gives one.
  void Seconds(double seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // A dead zombie counts until its body is removed, so this is not the number still fighting.
  int EnemyCount() const { return Battle::Gameplay->enemiesRoot->ChildCount(); }
  int SpawnedSequences() const { return Battle::Level->totalSequenceIndex; }
  // Needs at least one zombie under the root. The reference must not be used once that zombie's
  // object is destroyed.
  EnemyController& FirstEnemy() const {
    return *Battle::Gameplay->enemiesRoot->Child(0)->GetComponent<EnemyController>();
  }
  // An object tagged "Unit" registered in a lane, at a world position.
  GameObject& PlaceUnit(int lane, Vec2 world) {
    // No component is added, so tests using this unit show that a zombie's reach rests on the tag,
    // the lane and the position, not on a collider.
    GameObject& unit = *engine_->CreateObject("TestUnit", Battle::Gameplay->unitsRoot.Get());
    unit.SetTag("Unit");
    unit.SetPosition(world);
    Battle::Lane->SetCharacterAtLane(unit, lane);
    return unit;
  }

  test::TestEngine engine_;
};

// The second sequence is due at 2 + 3 = 5 s, not at 3 s. The checks bracket both moments, at about
// 1.95 and 2.05 and then at 4.95 and 5.05 s, and the last one finds one zombie plus two.
TEST_F(BattleTest, SequencesSpawnAfterTheirTimesCountedFromThePreviousSpawn) {
  Start({{{2, {{"A", 1}}}, {3, {{"A", 2}, {"A", 3}}}}});
  Seconds(1.95);
  EXPECT_EQ(EnemyCount(), 0);
  Seconds(0.1);
  EXPECT_EQ(EnemyCount(), 1);
  EXPECT_EQ(FirstEnemy().status.CurrentLane, 1);
  Seconds(2.9);
  EXPECT_EQ(EnemyCount(), 1);
  Seconds(0.1);
  EXPECT_EQ(EnemyCount(), 3);
  EXPECT_EQ(SpawnedSequences(), 2);
}

TEST_F(BattleTest, NextWaveWaitsForEmptyLanesThenAtMostHalfASecondPlusItsTime) {
  Start({{{1, {{"A", 1}}}}, {{1, {{"A", 2}}}}});
  Seconds(5);
  EXPECT_EQ(SpawnedSequences(), 1);  // the first zombie still walks
  FirstEnemy().GetHit(1000, false);
  const int before = engine_->GetClock().FrameCount();
  // Runs single frames to measure the wait exactly, and gives up after 300 of them, 5 s, so that a
  // wave that fails to come ends in a failed check and not in an endless loop.
  while (SpawnedSequences() < 2 &&
         engine_->GetClock().FrameCount() < static_cast<std::uint64_t>(before + 300)) {
    engine_.Frames(1);
  }
  const double waited = (engine_->GetClock().FrameCount() - before) / 60.0;
  EXPECT_EQ(SpawnedSequences(), 2);
  EXPECT_GE(waited, 1.0);
  EXPECT_LE(waited, 1.5 + 0.25);  // the health check and the poll add up to one period each
}

// One escape is enough even though the slow zombie is still in lane 2; it is the one left in the
// count.
TEST_F(BattleTest, FirstEscapeEndsTheBattleWithZombiesLeft) {
  Start({{{0.1f, {{"FAST", 1}, {"A", 2}}}}});
  Seconds(3);
  EXPECT_EQ(Battle::Gameplay->zombiesEscaped, 1);
  EXPECT_TRUE(Master::isLevelComplete);
  EXPECT_EQ(EnemyCount(), 1);
}

TEST_F(BattleTest, AUnitLostAfterAWonBattleEndedLeavesItWon) {
  // With a limit of one dead unit, counting the loss below would be as much as the level allows.
  Start({{{0, {{"NOHEALTH", 1}}}}}, 1);  // a zombie at once, which its first hit kills
  Seconds(0.5);
  FirstEnemy().GetHit(1, false);
  // Stops at the very frame the battle completes, so the unit is lost soon after the end; 180
  // frames, 3 s, is the longest it waits.
  for (int frame = 0; frame < 180 && !Master::isLevelComplete; ++frame) Seconds(1.0 / 60);
  ASSERT_TRUE(Master::isLevelComplete);
  ASSERT_TRUE(Battle::Gameplay->IsVictory());
  // A corpse's blast kills a unit while the results are still to come.
  const Ref<GameObject> unit =
      engine_->Instantiate(*Master::GetUnitPrefabByID("01"), Battle::Gameplay->unitsRoot.Get());
  // Gives the new unit a frame in the scene before its controller is switched on and hit.
  engine_.Frames(1);
  auto& fighter = *unit->GetComponent<UnitController>();
  fighter.SetActive(true);
  fighter.GetHit(100000);
  Seconds(0.5);
  ASSERT_TRUE(fighter.IsDead());
  EXPECT_EQ(Battle::Gameplay->unitsDead, 0);
  EXPECT_TRUE(Battle::Gameplay->IsVictory());
}

// The first zombie escapes within three seconds; what would come after it never does.
struct SpawnStopCase : test::Named {
  std::vector<Wave> waves;
};

// BattleTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SpawnStopTest : public BattleTest, public testing::WithParamInterface<SpawnStopCase> {};

// The further 10 s reach well past the time the second spawn would have had: about 4.1 s for the
// next sequence, and for the next wave shortly after the lane is empty.
TEST_P(SpawnStopTest, NoSequenceOrWaveStartsOnceTheBattleIsOver) {
  Start(GetParam().waves);
  Seconds(3);
  ASSERT_TRUE(Master::isLevelComplete);
  Seconds(10);
  EXPECT_EQ(SpawnedSequences(), 1);
  EXPECT_EQ(EnemyCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    AfterAnEscape, SpawnStopTest,
    testing::Values(SpawnStopCase{"NextSequence", {{{0.1f, {{"FAST", 1}}}, {4, {{"A", 2}}}}}},
                    SpawnStopCase{"NextWave", {{{0.1f, {{"FAST", 1}}}}, {{1, {{"A", 2}}}}}}),
    test::CaseName());

// The only zombie is due at 100 s, so nothing ends the battle meanwhile. In 12.05 s there are ten
// full periods of 1.2 s. With the time scale at 0 frames still run, but 5 s that would otherwise
// bring four more gold bring none.
TEST_F(BattleTest, GoldGrowsByOneEvery1Point2SecondsOnlyWhileRunning) {
  Start({{{100, {{"A", 1}}}}});
  const int startGold = Battle::Gameplay->gold;
  EXPECT_EQ(startGold, 100);
  Seconds(12.05);
  EXPECT_EQ(Battle::Gameplay->gold, startGold + 10);
  engine_->GetClock().SetTimeScale(0);
  Seconds(5);
  EXPECT_EQ(Battle::Gameplay->gold, startGold + 10);
}

TEST_F(BattleTest, CriticalHitRemovesTwiceItsDamage) {
  Start({{{0, {{"A", 1}}}}});
  Seconds(0.1);
  auto& enemy = FirstEnemy();
  EXPECT_FLOAT_EQ(enemy.status.CurrentHealth, 150);  // ×1.5 at level 1
  // Health is read right after each hit with no frame in between: damage is taken at once, while
  // death is noticed only by a later check.
  enemy.GetHit(10, true);
  EXPECT_FLOAT_EQ(enemy.status.CurrentHealth, 130);
  enemy.GetHit(10, false);
  EXPECT_FLOAT_EQ(enemy.status.CurrentHealth, 120);
}

struct ReachCase : test::Named {
  float dx;  // unit's world x minus the zombie's
  float dy;
  bool inReach;
};

class ZombieReachTest : public BattleTest, public testing::WithParamInterface<ReachCase> {};

// Zombies walk towards smaller x, so a negative dx is ahead. The distance must be strictly below
// 1, which is why -0.99 is in reach and -1 is not. A unit at the same x still counts, but one only
// 0.05 behind does not.
TEST_P(ZombieReachTest, RangeOf100ReachesJustUnderOneWorldUnitAhead) {
  Start({{{0, {{"A", 1}}}}});
  Seconds(0.05);
  auto& enemy = FirstEnemy();
  // Set on the spawned zombie itself, so the result does not depend on how its table row was
  // scaled.
  enemy.data.Range = 100;
  enemy.data.MoveSpeed = 0;  // stays where the unit was measured from
  const Vec2 here = enemy.Object().Position();
  PlaceUnit(1, here + Vec2{GetParam().dx, GetParam().dy});
  // Reach is looked at periodically, about every 0.2 s, so the wait has to be longer than that.
  Seconds(0.25);
  EXPECT_EQ(enemy.status.IsCanAttack, GetParam().inReach);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZombieReachTest,
    testing::Values(ReachCase{"JustInside", -0.99f, 0, true},
                    ReachCase{"OneUnitAhead", -1.0f, 0, false},
                    ReachCase{"ExactlyAtItsX", 0, 0, true}, ReachCase{"Behind", 0.05f, 0, false},
                    ReachCase{"DiagonallyInside", -0.6f, -0.6f, true},  // 0.85 away
                    // 1.06 away
                    ReachCase{"DiagonallyOutside", -0.8f, 0.7f, false}),
    test::CaseName());

TEST_F(BattleTest, AnAttackSpeedOf80GivesTheShortestPauseAndStrikesRepeat) {
  Start({{{0, {{"A", 1}}}}});
  Seconds(0.05);
  auto& enemy = FirstEnemy();
  EXPECT_FLOAT_EQ(enemy.data.AttackSpeed, 120);  // 80 × 1.5 at level 1: 7 − 12 < 0
  EXPECT_FLOAT_EQ(enemy.timeToAttack, 0.2f);
  // Ahead of the zombie and well within its reach, so the next check starts an attack.
  PlaceUnit(1, enemy.Object().Position() - Vec2{0.2f, 0});
  Seconds(0.3);
  EXPECT_TRUE(enemy.GetState() == EnemyController::State::Attack);
  EXPECT_TRUE(enemy.status.IsAttacking);
  Seconds(1);
  EXPECT_TRUE(enemy.isFirstAttack);
}

TEST_F(BattleTest, AZombieKilledDuringItsWindUpNeverShowsItsWeapon) {
  Start({{{0, {{"A", 1}}}}});
  Seconds(0.05);
  auto& enemy = FirstEnemy();
  PlaceUnit(1, enemy.Object().Position() - Vec2{0.2f, 0});
  // A copy of the reference, which turns null when the weapon's object is destroyed; the loop
  // below can therefore test it before looking at it.
  const Ref<GameObject> weapon = enemy.weapon;
  // Stops on the first frame of the attack, so the kill falls into the wind-up, before the weapon
  // is shown.
  for (int frame = 0; frame < 60 && !enemy.status.IsAttacking; ++frame) engine_.Frames(1);
  ASSERT_TRUE(enemy.status.IsAttacking);
  enemy.GetHit(1000, false);
  for (int frame = 0; frame < 60; ++frame) {
    engine_.Frames(1);
    ASSERT_TRUE(weapon);
    EXPECT_FALSE(weapon->ActiveSelf()) << "frame " << frame;
  }
}

// A row whose health is 0: the zombie walks until its first hit kills it, and the next wave then
// comes.
TEST_F(BattleTest, AZombieWithoutHealthDiesAtItsFirstHit) {
  // Zero health stays zero when scaled. Two seconds of walking show that it does not count as dead
  // by itself, and that it holds back the second wave, which has a time of 0, until the hit.
  Start({{{0, {{"NOHEALTH", 1}}}}, {{0, {{"A", 2}}}}});
  Seconds(2);
  auto& enemy = FirstEnemy();
  EXPECT_TRUE(enemy.GetState() == EnemyController::State::Walk);
  EXPECT_EQ(SpawnedSequences(), 1);

  enemy.GetHit(1, false);
  Seconds(0.1);
  EXPECT_TRUE(enemy.IsDead());
  Seconds(1);
  EXPECT_EQ(SpawnedSequences(), 2);
}

// The states a zombie logged, in order.
std::vector<std::string> LoggedStates(const std::string& events) {
  std::vector<std::string> states;
  std::istringstream lines(events);
  const std::string key = R"("state": ")";
  for (std::string line; std::getline(lines, line);) {
    if (line.find(R"("event": "enemy_state")") == std::string::npos) continue;
    const auto start = line.find(key) + key.size();
    states.push_back(line.substr(start, line.find('"', start) - start));
  }
  return states;
}

TEST_F(BattleTest, AZombieLogsItsStateOnlyWhenItChanges) {
  const test::ScratchDir logFolder;
  // Opened before the battle starts, so that the first state of the zombie is in the log.
  engine_->Events().Open(logFolder.Path() / "events.jsonl");
  Start({{{0, {{"A", 1}}}}});
  Seconds(2);  // ten walk checks
  EXPECT_EQ(LoggedStates(test::ReadFile(logFolder.Path() / "events.jsonl")),
            std::vector<std::string>{"Walk"});

  PlaceUnit(1, FirstEnemy().Object().Position() - Vec2{0.2f, 0});
  Seconds(3);  // strikes 0.2 s apart, idle in between
  const auto states = LoggedStates(test::ReadFile(logFolder.Path() / "events.jsonl"));
  // Asserted because the next line reads the second entry. A third one shows that the zombie left
  // the attack again.
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(states[1], "Attack");
  // Only neighbours are compared: Attack may come back many times as long as another state lies
  // between.
  EXPECT_TRUE(std::adjacent_find(states.begin(), states.end()) == states.end())
      << "a state repeated: " << testing::PrintToString(states);
}

// A second freeze during the first: the zombie stands until the one that ends last is over.
struct FreezeCase : test::Named {
  float first;
  // More than 0.6, so that the picture has filled completely before the second freeze starts it
  // again.
  double secondAfter;
  float second;
  // The later of the two ends: 0.7 + 2 = 2.7 beats 1 in the first case, and 2 beats 0.7 + 0.5 =
  // 1.2 in the second.
  double thawsAt;  // seconds after the first freeze
};

class FreezeTest : public BattleTest, public testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, AFrozenZombieStandsUntilTheFreezeThatEndsLastIsUp) {
  const auto& c = GetParam();
  Start({{{0, {{"A", 1}}}}});
  Seconds(0.5);
  auto& enemy = FirstEnemy();
  auto& picture = *enemy.freezeEffect;
  enemy.GetFreeze(c.first);
  const Vec2 frozenAt = enemy.Object().Position();
  Seconds(c.secondAfter);
  EXPECT_FLOAT_EQ(picture.fillAmount, 1);  // filled in over 0.6 s
  enemy.GetFreeze(c.second);
  Seconds(0.1);
  EXPECT_LT(picture.fillAmount, 1);  // and again
  // Together with the 0.1 s above this stops 0.1 s before the thaw, and the 0.2 s further down
  // ends 0.1 s after it. For a thaw at 2.7 the checks fall at 2.6 and 2.8.
  Seconds(c.thawsAt - c.secondAfter - 0.2);
  EXPECT_TRUE(enemy.IsFreezing());
  EXPECT_TRUE(picture.Object().ActiveSelf());
  EXPECT_EQ(enemy.Object().Position(), frozenAt);
  Seconds(0.2);
  EXPECT_FALSE(enemy.IsFreezing());
  EXPECT_FALSE(picture.Object().ActiveSelf());
  Seconds(0.3);
  EXPECT_LT(enemy.Object().Position().x, frozenAt.x);
}

INSTANTIATE_TEST_SUITE_P(Freezes, FreezeTest,
                         testing::Values(FreezeCase{"ALongerOneLengthensIt", 1, 0.7, 2, 2.7},
                                         FreezeCase{"AShorterOneChangesNothing", 2, 0.7, 0.5, 2}),
                         test::CaseName());

TEST_F(BattleTest, TwoLethalHitsInOneInstantKillOnce) {
  Start({{{0, {{"A", 1}}}}});
  Seconds(0.05);
  auto& enemy = FirstEnemy();
  // Taken while the zombie lives, since its object is gone by the end of the test and only a Ref
  // can still be asked then.
  const Ref<GameObject> body = enemy.Object().SelfRef();
  enemy.GetHit(1000, false);
  enemy.GetHit(1000, false);
  Seconds(0.3);  // the first health check comes 0.2 s after the zombie's first frame
  EXPECT_TRUE(enemy.IsDead());
  // The zombie leaves the lane's register as soon as it is dead, while its body is still there, so
  // a corpse does not hold the lane.
  EXPECT_FALSE(Battle::Lane->isExistCharacterByTagInLane(1, "Enemy"));
  Seconds(3);
  EXPECT_FALSE(body);  // the death animation played and the corpse faded away
  EXPECT_TRUE(Master::isLevelComplete);
}

// The shipped zombies, ten of them spawned on one spot of a lane: walking over one another they
// give Box2D no pair to test, and the edge still takes the one that reaches it.
TEST(ShippedZombieTest, ACrowdInOneLaneMakesNoContactsAndStillEscapes) {
  test::TestEngine engine;
  engine.WriteResource(
      "Data/Levels/LevelData.xml",
      LevelTable({{{0, std::vector<std::pair<std::string, int>>(10, {"01", 2})}}}));
  engine.WriteResource("Scenes/Battlefield.scene",
                       R"(<Scene><Instance template="Battle/Gameplay Root"/></Scene>)");
  engine.AddStartupObjects();
  engine->AddScene("Battlefield");
  engine.Frames(30);
  GameObject& enemies = *Battle::Gameplay->enemiesRoot;
  ASSERT_EQ(enemies.ChildCount(), 10);
  EXPECT_EQ(engine->GetPhysics().ContactCount(), 0);

  GameObject& first = *enemies.Child(0);
  // Only x changes; keeping y leaves the zombie in its lane.
  first.SetLocalPosition({-300, first.LocalPosition().y});  // inside the edge
  engine.Frames(1);

  EXPECT_EQ(Battle::Gameplay->zombiesEscaped, 1);
  // The escaped zombie has left the root, so "first" must not be used from here on.
  EXPECT_EQ(enemies.ChildCount(), 9);
}

}  // namespace
}  // namespace lanehold
