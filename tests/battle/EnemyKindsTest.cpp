// The shipped zombie kinds in a headless battle: each kind's own rule, with stand-in units that
// take the blows of whatever striking body touches them and a stand-in quest table that counts
// the kills.
#include <gtest/gtest.h>

#include <iterator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/effects/EffectFrames.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "battle/zombies/Enemy01.h"
#include "battle/zombies/Enemy02.h"
#include "battle/zombies/Enemy03.h"
#include "battle/zombies/Enemy04.h"
#include "battle/zombies/Enemy05.h"
#include "battle/zombies/Enemy06.h"
#include "battle/zombies/Enemy07.h"
#include "battle/zombies/Enemy09.h"
#include "battle/zombies/EnemyController.h"
#include "core/Master.h"
#include "core/QuestProgress.h"
#include "data/EnemyDataController.h"
#include "data/SkillDataController.h"
#include "data/Tables.h"
#include "platform/audio/SilentAudio.h"
#include "platform/physics/Physics.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateLoader.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"
#include "support/SoundFiles.h"
#include "support/TableText.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// Stands in for a unit: it takes the damage of the zombie whose striking body (a child tagged
// "WeaponEnemy") touches it, as units do.
class TestUnit : public Component {
 public:
  // One entry for each striking body that enters, holding the damage of the zombie it belongs to.
  std::vector<float> hits;

 protected:
  // Listens for trigger entries, so a body that stays inside the unit's box counts once, until it
  // leaves and enters again.
  void Awake() override {
    On(Physics::kTriggerEnterMessage, [this](const Message& message) {
      const auto* other = message.PayloadAs<Ref<GameObject>>();
      // Drops payloads of another type, objects already destroyed and bodies that are not a
      // weapon, such as the zombie's own.
      if (!other || !*other || (*other)->Tag() != "WeaponEnemy") return;
      // Looks for the zombie only on the direct parent of the striking body; a weapon nested
      // deeper would leave no hit here.
      if (const auto* zombie = (*other)->Parent()->GetComponent<EnemyController>())
        hits.push_back(zombie->data.Damage);
    });
  }
};
// Lets the template below name this class as a component type.
LANEHOLD_REGISTER_COMPONENT(TestUnit);

// Stands in for the quest table: it keeps every report.
class TestQuests : public QuestProgress {
 public:
  struct Report {
    std::string questID;
    int value;
    bool isAllowLargerThanRequireValue;
  };
  // Every report in order of arrival, whatever quest it is for; Kills picks out those of the kill
  // quest.
  std::vector<Report> reports;

  // The reports of the kill quest ("01"); the battle also reports the energy it charges.
  std::vector<Report> Kills() const {
    std::vector<Report> kills;
    std::ranges::copy_if(reports, std::back_inserter(kills),
                         [](const Report& report) { return report.questID == "01"; });
    return kills;
  }

  void IncreaseProgressValue(std::string_view questID, int value,
                             bool isAllowLargerThanRequireValue) override {
    // The quest's name is copied into a string, because the view may point at text that is gone
    // after the call.
    reports.push_back({std::string(questID), value, isAllowLargerThanRequireValue});
  }
};

// The box is 110 high and its centre is raised by 55, so it reaches from the object's origin up to
// 110, like a figure standing on its feet.
constexpr const char* kTestUnit = R"(<Template>
  <Object name="TestUnit" tag="Unit" layer="Gameplay">
    <Component type="BoxCollider" size="60 110" offset="0 55" isTrigger="true" category="Unit"/>
    <Component type="TestUnit"/>
  </Object>
</Template>)";

constexpr float kSecondsPerFrame = 1.0f / 60;

class EnemyKindsTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.WriteResource("Prefabs/Test/Unit.prefab", kTestUnit);
    engine_.WriteResource("Scenes/Battlefield.scene",
                          R"(<Scene><Instance template="Battle/Gameplay Root"/></Scene>)");
    // The log goes to a folder of this test alone, so Logged and LoggedLines count nothing from
    // other tests.
    engine_->Events().Open(logFolder_.Path() / "events.jsonl");
    for (const char* sound : {"snd_freeze", "snd_enemy05_attack", "snd_explosion",
                              "snd_countdownBomb", "snd_enemy09_jamming"}) {
      engine_.WriteResource(std::string("Audios/Sounds/") + sound + ".wav", test::PcmWav(0.3));
    }
  }

  // A battle on the shipped tables whose one sequence brings a zombie of the kind into lane 1
  // at once; returns it.
  EnemyController& Start(const std::string& kind) {
    std::string level =
        test::LevelTableWith("<EnemyID>01</EnemyID>", "<EnemyID>" + kind + "</EnemyID>");
    level = test::Replaced(level, "<Time>2</Time>", "<Time>0</Time>");
    level = test::Replaced(level, "<Lane>3</Lane>", "<Lane>1</Lane>");
    engine_.WriteResource("Data/Levels/LevelData.xml", level);
    engine_.AddStartupObjects();
    engine_->AddScene("Battlefield");
    Seconds(0.05);
    EXPECT_TRUE(Master::isGameStart);
    return *Battle::Gameplay->enemiesRoot->Child(0)->GetComponent<EnemyController>();
  }

  // Adding 0.5 before the cut rounds to the nearest whole frame: 1.9 s runs 114 frames, 0.25 s
  // runs 15.
  void Seconds(double seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Runs frames until the condition holds, at most `limit` seconds; returns the seconds taken,
  // or a negative number when it never held.
  double Until(const std::function<bool()>& condition, double limit = 10) {
    // The condition is tested before each frame, so one that already holds returns 0 without
    // moving time. With a limit of 1 the last test comes after 60 frames.
    for (int frame = 0; frame <= static_cast<int>(limit * 60); ++frame) {
      if (condition()) return frame * static_cast<double>(kSecondsPerFrame);
      engine_.Frames(1);
    }
    // Callers compare the result with 0, so a timeout fails their check instead of passing as a
    // long wait.
    return -1;
  }

  // A stand-in unit of lane 1, `ahead` world units to the left of the zombie.
  TestUnit& PlaceUnit(const EnemyController& enemy, float ahead) {
    const auto blueprint = engine_->Templates().LoadTemplate("Prefabs/Test/Unit");
    GameObject& unit = *engine_->Instantiate(*blueprint, Battle::Gameplay->unitsRoot.Get());
    unit.SetPosition(enemy.Object().Position() - Vec2{ahead, 0});
    Battle::Lane->SetCharacterAtLane(unit, 1);
    return *unit.GetComponent<TestUnit>();
  }

  TestQuests& InstallQuests() {
    const Ref<GameObject> holder = engine_->CreateObject("Quests");
    auto& quests = holder->AddComponent<TestQuests>();
    Master::RegisterIfEmpty<QuestProgress>(Master::QuestData, quests);
    return quests;
  }

  // Reads the log anew on each call and counts the lines of this event since the test began. The
  // closing quote is part of the search, so "jam" does not match an event whose name merely starts
  // that way.
  int Logged(const std::string& event) const {
    std::istringstream lines(test::ReadFile(logFolder_.Path() / "events.jsonl"));
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.find(R"("event": ")" + event + '"') != std::string::npos) ++count;
    }
    return count;
  }
  // The same search as Logged, but it returns the lines in the order they were written, for tests
  // that look at their fields or their sequence.
  std::vector<std::string> LoggedLines(const std::string& event) const {
    std::istringstream lines(test::ReadFile(logFolder_.Path() / "events.jsonl"));
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);) {
      if (line.find(R"("event": ")" + event + '"') != std::string::npos) found.push_back(line);
    }
    return found;
  }

  // Counts every start so far, including sounds that have ended or been stopped. A loop that is
  // started again each frame would show up here as a high count.
  int SoundsStarted(const std::string& name) {
    const auto& started = dynamic_cast<SilentAudio&>(engine_->Audio()).Started();
    return static_cast<int>(std::count_if(started.begin(), started.end(), [&](const auto& voice) {
      return voice.clip.name == name;
    }));
  }
  // Asks only what is playing now, so it tells whether a sound has been stopped, which
  // SoundsStarted can't.
  bool SoundPlays(const std::string& name) {
    const auto playing = dynamic_cast<SilentAudio&>(engine_->Audio()).Playing();
    return std::any_of(playing.begin(), playing.end(),
                       [&](const auto& voice) { return voice.clip.name == name; });
  }

  // Declared before the engine and therefore destroyed after it: the engine, which has the log
  // open, goes first and the folder second.
  test::ScratchDir logFolder_;
  test::TestEngine engine_;
};

// Each template carries its kind's behaviour; kind 08 has none of its own.
struct KindCase : test::Named {
  const char* id;
  // The exact class expected on the template; type information lives as long as the program, so
  // keeping its address is fine.
  const std::type_info* behaviour;
};

class KindBehaviourTest : public EnemyKindsTest, public testing::WithParamInterface<KindCase> {};

TEST_P(KindBehaviourTest, TheTemplateCarriesItsKindsBehaviourAndItsWeapon) {
  const EnemyController& enemy = Start(GetParam().id);
  EXPECT_EQ(typeid(enemy), *GetParam().behaviour);
  EXPECT_EQ(enemy.enemyID, GetParam().id);
  ASSERT_TRUE(enemy.weapon);
  EXPECT_FALSE(enemy.weapon->ActiveSelf());
  EXPECT_TRUE(enemy.GetState() == EnemyController::State::Walk);
}

INSTANTIATE_TEST_SUITE_P(Shipped, KindBehaviourTest,
                         testing::Values(KindCase{"Shambler", "01", &typeid(Enemy01)},
                                         KindCase{"Hardhat", "02", &typeid(Enemy02)},
                                         KindCase{"Hothead", "03", &typeid(Enemy03)},
                                         KindCase{"Sprinter", "04", &typeid(Enemy04)},
                                         KindCase{"RockLobber", "05", &typeid(Enemy05)},
                                         KindCase{"Bomber", "06", &typeid(Enemy06)},
                                         KindCase{"FuseBelly", "07", &typeid(Enemy07)},
                                         KindCase{"Brute", "08", &typeid(EnemyController)},
                                         KindCase{"Jammer", "09", &typeid(Enemy09)}),
                         test::CaseName());

// The frame runs the kinds ask for are the states of their effects' animation files.
struct FramesCase : test::Named {
  // The run as the code asks for it; the file named below must describe the same frames, speed and
  // looping.
  FrameRun run;
  const char* animation;
};

class EffectFramesTest : public testing::TestWithParam<FramesCase> {};

TEST_P(EffectFramesTest, TheAnimationStateNamedAfterTheFolderPlaysTheRun) {
  test::TestEngine engine;
  const FrameRun& run = GetParam().run;
  const auto file = LoadAnimatorController(engine->Resources(), GetParam().animation);
  ASSERT_TRUE(file);
  // The folder of the run doubles as the name of the state, so renaming one without the other
  // breaks the effect.
  const AnimationClip* state = file->FindState(run.folder);
  ASSERT_NE(state, nullptr);
  std::vector<std::string> frames;
  // The end index is included: a run from 0 to 2 stands for three frames.
  for (int i = run.startIndex; i <= run.endIndex; ++i)
    frames.push_back(std::string(run.folder) + "/" + std::to_string(i));
  EXPECT_EQ(state->frames, frames);
  // The code gives seconds per frame and the file frames per second: a delay of 0.05 s corresponds
  // to 20 frames a second.
  EXPECT_NEAR(1 / state->framesPerSecond, run.delay, 1e-6);
  EXPECT_EQ(state->loop, run.isLoop);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EffectFramesTest,
                         testing::Values(FramesCase{"Rocks", Enemy05::kRockFrames, "Enemy05Rocks"},
                                         FramesCase{"Explosion", Enemy07::kExplosionFrames,
                                                    "Explosion"},
                                         FramesCase{"Wifi", Enemy09::kWaveFrames, "Enemy09Wifi"}),
                         test::CaseName());

TEST_F(EnemyKindsTest, TheHotheadRefusesAFreezeWalksOnAndShowsItsMarkerForTwoSeconds) {
  auto& hothead = static_cast<Enemy03&>(Start("03"));
  Seconds(0.5);
  hothead.GetFreeze(5);
  const float x = hothead.Object().Position().x;
  Seconds(1.9);
  EXPECT_FALSE(hothead.IsFreezing());
  EXPECT_LT(hothead.Object().Position().x, x);
  EXPECT_TRUE(hothead.GetState() == EnemyController::State::Walk);
  EXPECT_FALSE(hothead.freezeEffect->Object().ActiveSelf());
  EXPECT_TRUE(hothead.canNotEffectSkill2->ActiveSelf());
  Seconds(0.2);
  EXPECT_FALSE(hothead.canNotEffectSkill2->ActiveSelf());
  EXPECT_EQ(SoundsStarted("snd_freeze"), 0);
  EXPECT_EQ(Logged("enemy_frozen"), 0);
  const auto refused = LoggedLines("freeze_refused");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_NE(refused[0].find(R"("id": )" + std::to_string(hothead.Object().InstanceId())),
            std::string::npos);
}

// The lobber stands in reach of a unit 0.5 world units ahead and throws at once.
TEST_F(EnemyKindsTest, TheRockFlies200UnitsLeftIn0Point7SecondsAndHurtsTheUnitItMeets) {
  auto& lobber = static_cast<Enemy05&>(Start("05"));
  const TestUnit& unit = PlaceUnit(lobber, 0.5f);
  GameObject& rock = *lobber.weaponCollider;
  const float start = lobber.firstPosWeaponCollider.x;
  ASSERT_GE(Until([&] { return lobber.GetState() == EnemyController::State::Attack; }, 1), 0);
  const double thrownAfter = Until([&] { return rock.ActiveSelf(); }, 1);
  EXPECT_NEAR(thrownAfter, Enemy05::kThrowDelay, 2.5 * kSecondsPerFrame);
  EXPECT_TRUE(lobber.weapon->ActiveInHierarchy());
  EXPECT_EQ(SoundsStarted("snd_enemy05_attack"), 1);

  // Half the flight time into the flight, the eased tween has covered three quarters of it.
  Seconds(Enemy05::kFlightSeconds / 2);
  EXPECT_NEAR(rock.LocalPosition().x, start - 0.75f * Enemy05::kFlightDistance, 8);
  ASSERT_EQ(unit.hits.size(), 1u);
  EXPECT_FLOAT_EQ(unit.hits[0], lobber.data.Damage);

  // Once the rock's frames have played and 0.2 s more, it is put away.
  ASSERT_GE(Until([&] { return !rock.ActiveSelf(); }, 1), 0);
  EXPECT_FLOAT_EQ(rock.LocalPosition().x, start);
  EXPECT_FALSE(lobber.weapon->ActiveSelf());
  EXPECT_FALSE(lobber.status.IsAttacking);
  EXPECT_EQ(Logged("enemy_throw"), 1);
}

TEST_F(EnemyKindsTest, ALobberWhoseTargetGoesBeforeTheThrowThrowsNothingAndWalksOn) {
  auto& lobber = static_cast<Enemy05&>(Start("05"));
  TestUnit& unit = PlaceUnit(lobber, 0.5f);
  ASSERT_GE(Until([&] { return lobber.GetState() == EnemyController::State::Attack; }, 1), 0);
  Battle::Lane->RemoveCharacterAtLane(1, unit.Object());
  engine_->Destroy(unit.Object().SelfRef());
  Seconds(0.35);
  EXPECT_FALSE(lobber.weaponCollider->ActiveSelf());
  EXPECT_FALSE(lobber.status.IsAttacking);
  EXPECT_EQ(Logged("enemy_throw"), 0);
  EXPECT_GE(Until([&] { return lobber.GetState() == EnemyController::State::Walk; }, 0.25), 0);
}

// A lobber shot dead during its strike: before the rock leaves its hand, or with the rock on
// its way to a unit 0.55 world units off, which it would reach about 0.18 s into the flight.
struct DeadLobberCase : test::Named {
  double killedAfter;  // seconds into the strike
  int throws;
};

class DeadLobberTest : public EnemyKindsTest, public testing::WithParamInterface<DeadLobberCase> {};

TEST_P(DeadLobberTest, ADeadLobbersRockHurtsNobody) {
  auto& lobber = static_cast<Enemy05&>(Start("05"));
  const TestUnit& unit = PlaceUnit(lobber, 0.55f);
  ASSERT_GE(Until([&] { return lobber.GetState() == EnemyController::State::Attack; }, 1), 0);
  Seconds(GetParam().killedAfter);
  lobber.GetHit(10000, false);
  ASSERT_GE(Until([&] { return lobber.IsDead(); }, 0.1), 0);
  Seconds(1.2);
  EXPECT_EQ(Logged("enemy_throw"), GetParam().throws);
  EXPECT_FALSE(lobber.weaponCollider->ActiveSelf());
  EXPECT_TRUE(unit.hits.empty());
}

INSTANTIATE_TEST_SUITE_P(Strikes, DeadLobberTest,
                         testing::Values(DeadLobberCase{"DuringTheWindUp", 0.1, 0},
                                         DeadLobberCase{"WithTheRockInTheAir", 0.35, 1}),
                         test::CaseName());

// A bomber that reaches a unit blows up at the end of its attack animation; one shot dead
// before that never shows its blast.
struct BomberCase : test::Named {
  // True when the bomber is killed after its attack has begun but before the strike lands.
  bool shotFirst;
};

class BomberTest : public EnemyKindsTest, public testing::WithParamInterface<BomberCase> {};

TEST_P(BomberTest, TheBlastShowsOnlyAfterTheStrikeAndStaysUntilTheDeathAnimationHasPlayed) {
  const TestQuests& quests = InstallQuests();
  auto& bomber = static_cast<Enemy06&>(Start("06"));
  const TestUnit& unit = PlaceUnit(bomber, 0.3f);
  ASSERT_GE(Until([&] { return bomber.GetState() == EnemyController::State::Attack; }, 1), 0);
  if (GetParam().shotFirst) bomber.GetHit(10000, false);
  bool blastShown = false;
  ASSERT_GE(Until([&] {
              blastShown = blastShown || bomber.weapon->ActiveSelf();
              return bomber.IsDead();
            }),
            0);
  EXPECT_EQ(bomber.weapon->ActiveSelf(), !GetParam().shotFirst);
  // The death animation plays 0.6 s; the blast holds through it.
  Seconds(0.5);
  blastShown = blastShown || bomber.weapon->ActiveSelf();
  EXPECT_EQ(bomber.weapon->ActiveSelf(), !GetParam().shotFirst);
  Seconds(0.2);
  EXPECT_FALSE(bomber.weapon->ActiveSelf());
  EXPECT_LT(bomber.spriteRenderer->GetColor().a, 1);  // fading away

  EXPECT_EQ(blastShown, !GetParam().shotFirst);
  EXPECT_EQ(Logged("enemy_explode"), GetParam().shotFirst ? 0 : 1);
  EXPECT_EQ(unit.hits.size(), GetParam().shotFirst ? 0u : 1u);
  EXPECT_EQ(Logged("enemy_dead"), 1);
  EXPECT_EQ(quests.Kills().size(), 1u);
  EXPECT_FALSE(Battle::Lane->isExistCharacterByTagInLane(1, "Enemy"));
}

INSTANTIATE_TEST_SUITE_P(Deaths, BomberTest,
                         testing::Values(BomberCase{"Explodes", false},
                                         BomberCase{"ShotBeforeItsStrike", true}),
                         test::CaseName());

// A fuse belly shot dead, with a unit beside its corpse or far from it. The unit comes once it
// is dead, so that it takes no blow of its fists.
struct CorpseCase : test::Named {
  float unitAhead;  // world units
  // Whether the unit stands within the blast: at 0.3 it does, at 2.0 it is out of reach.
  bool hurt;
};

class CorpseTest : public EnemyKindsTest, public testing::WithParamInterface<CorpseCase> {};

TEST_P(CorpseTest, TheCorpseExplodes0Point8SecondsAfterItsDeathAnimation) {
  auto& belly = static_cast<Enemy07&>(Start("07"));
  const Ref<GameObject> body = belly.Object().SelfRef();
  belly.GetHit(10000, false);
  ASSERT_GE(Until([&] { return belly.IsDead(); }, 1), 0);
  const TestUnit& unit = PlaceUnit(belly, GetParam().unitAhead);
  EXPECT_FALSE(belly.healthBar->Object().ActiveSelf());

  // The death animation is 0.6 s long; then the countdown ticks for 0.8 s.
  const double exploded = Until([&] { return belly.explosion->ActiveSelf(); }, 3);
  EXPECT_NEAR(exploded, 0.6 + Enemy07::kCountdownSeconds, 3 * kSecondsPerFrame);
  EXPECT_EQ(SoundsStarted("snd_countdownBomb"), 1);
  EXPECT_EQ(SoundsStarted("snd_explosion"), 1);
  EXPECT_FALSE(belly.spriteRenderer->Object().ActiveSelf());
  Seconds(0.1);
  EXPECT_EQ(unit.hits.size(), GetParam().hurt ? 1u : 0u);
  if (GetParam().hurt) {
    EXPECT_FLOAT_EQ(unit.hits[0], belly.data.Damage);
  }

  // Twelve frames of 0.05 s, then the zombie goes.
  EXPECT_NEAR(Until([&] { return !body; }, 2) + 0.1, 0.6, 3 * kSecondsPerFrame);
  EXPECT_EQ(Logged("enemy_explode"), 1);
}

INSTANTIATE_TEST_SUITE_P(Units, CorpseTest,
                         testing::Values(CorpseCase{"Touching", 0.3f, true},
                                         CorpseCase{"FarAway", 2.0f, false}),
                         test::CaseName());

// The jammer starts a little before its spot so that it gets there soon.
TEST_F(EnemyKindsTest, TheJammerStandsAt490AndJamsUntilFrozenOrDead) {
  auto& jammer = static_cast<Enemy09&>(Start("09"));
  jammer.Object().SetLocalPosition({Enemy09::kJamX + 20, jammer.Object().LocalPosition().y});
  GameplayController& battle = *Battle::Gameplay;
  EXPECT_FALSE(battle.isBlockUnitSelectByEnemy);

  ASSERT_GE(Until([&] { return battle.isBlockUnitSelectByEnemy; }, 3), 0);
  Seconds(1);
  const float x = jammer.Object().LocalPosition().x;
  // It walks on until its next walk check at most: two checks' walk past the spot.
  const float checkWalk = jammer.data.MoveSpeed * 0.008f * 360 * jammer.timeUpdate;
  EXPECT_LE(x, Enemy09::kJamX);
  EXPECT_GT(x, Enemy09::kJamX - 2 * checkWalk);
  EXPECT_TRUE(jammer.GetState() == EnemyController::State::Idle);
  EXPECT_TRUE(jammer.weapon->ActiveSelf());
  EXPECT_TRUE(SoundPlays("snd_enemy09_jamming"));
  EXPECT_EQ(SoundsStarted("snd_enemy09_jamming"), 1);

  jammer.GetFreeze(1);
  Seconds(0.25);
  EXPECT_FALSE(battle.isBlockUnitSelectByEnemy);
  EXPECT_FALSE(jammer.weapon->ActiveSelf());
  EXPECT_FALSE(SoundPlays("snd_enemy09_jamming"));
  Seconds(1);
  EXPECT_TRUE(battle.isBlockUnitSelectByEnemy);
  EXPECT_TRUE(SoundPlays("snd_enemy09_jamming"));
  EXPECT_EQ(jammer.Object().LocalPosition().x, x);

  jammer.GetHit(10000, false);
  ASSERT_GE(Until([&] { return jammer.IsDead(); }, 1), 0);
  EXPECT_FALSE(battle.isBlockUnitSelectByEnemy);
  EXPECT_FALSE(SoundPlays("snd_enemy09_jamming"));
  Seconds(0.5);
  EXPECT_FALSE(battle.isBlockUnitSelectByEnemy);

  const auto jams = LoggedLines("jam");
  ASSERT_EQ(jams.size(), 4u);
  for (std::size_t i = 0; i < jams.size(); ++i) {
    EXPECT_NE(jams[i].find(i % 2 == 0 ? R"("on": true)" : R"("on": false)"), std::string::npos)
        << jams[i];
  }
}

// A jammer stands where few units reach and holds the battle until it falls: its information,
// in the library and when it is first met, names the two skills that reach it.
TEST_F(EnemyKindsTest, TheJammersInformationNamesTheSkillsThatBeatIt) {
  Start("09");
  const std::string& ability = Tables::EnemyData->GetEnemyDataByID("09")->Ability;
  for (const char* skill : {"02", "03"}) {
    const std::string& name = Tables::SkillData->GetSkillDataByID(skill)->SkillName;
    EXPECT_NE(ability.find(name), std::string::npos) << ability << " should name " << name;
  }
}

TEST_F(EnemyKindsTest, APausedOrFinishedBattleSilencesTheJammer) {
  auto& jammer = static_cast<Enemy09&>(Start("09"));
  jammer.Object().SetLocalPosition({Enemy09::kJamX, jammer.Object().LocalPosition().y});
  Seconds(0.3);
  ASSERT_TRUE(SoundPlays("snd_enemy09_jamming"));
  // Seconds counts frames, so they still run at time scale 0 although the battle's own time stands
  // still. The jammer has to notice the pause without it.
  engine_->GetClock().SetTimeScale(0);
  Seconds(0.1);
  EXPECT_FALSE(SoundPlays("snd_enemy09_jamming"));
  engine_->GetClock().SetTimeScale(1);
  Seconds(0.3);
  EXPECT_TRUE(SoundPlays("snd_enemy09_jamming"));
  // Set by hand in place of a won level; the zombie is still alive and in its place, so only the
  // flag can silence it.
  Master::isLevelComplete = true;
  Seconds(0.5);
  EXPECT_FALSE(SoundPlays("snd_enemy09_jamming"));
}

// Every death counts once for the kill quest, whatever kills it; an escape does not.
struct KillCase : test::Named {
  const char* kind;
  // True when the zombie is moved past the units' end of the lane instead of being killed.
  bool escapes;
};

class KillQuestTest : public EnemyKindsTest, public testing::WithParamInterface<KillCase> {};

TEST_P(KillQuestTest, EachDeathAddsOneKillOnceAndAnEscapeNone) {
  const TestQuests& quests = InstallQuests();
  EnemyController& enemy = Start(GetParam().kind);
  if (GetParam().escapes) {
    enemy.Object().SetLocalPosition({-300, enemy.Object().LocalPosition().y});
  } else {
    enemy.GetHit(10000, false);
    // A second deadly hit on the same zombie, as from two bullets at once, must not report a
    // second kill.
    enemy.GetHit(10000, false);
  }
  // Long enough for the slowest case: the fuse belly takes 0.6 s to die, 0.8 s to count down and
  // 0.6 s to explode, 2 s in all.
  Seconds(3);
  const auto kills = quests.Kills();
  if (GetParam().escapes) {
    EXPECT_TRUE(kills.empty());
    return;
  }
  ASSERT_EQ(kills.size(), 1u);
  // The battle reports a death with the value 0 and the flag set, so it is the number of reports,
  // not their sum, that gives the kills.
  EXPECT_EQ(kills[0].value, 0);
  EXPECT_TRUE(kills[0].isAllowLargerThanRequireValue);
}

INSTANTIATE_TEST_SUITE_P(Deaths, KillQuestTest,
                         testing::Values(KillCase{"Shambler", "01", false},
                                         KillCase{"Bomber", "06", false},
                                         KillCase{"FuseBelly", "07", false},
                                         KillCase{"Jammer", "09", false},
                                         KillCase{"Escape", "01", true}),
                         test::CaseName());

}  // namespace
}  // namespace lanehold
