// Coins thrown by dead zombies: their jump, where they come to rest, and their collection by a
// tap in a headless battle with the real battlefield and HUD.
#include "battle/coins/GoldDrop.h"
#include "battle/flow/Battle.h"
#include "profile/StatsController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "battle/coins/EnemyGoldDrop.h"
#include "battle/flow/GameplayController.h"
#include "battle/zombies/EnemyController.h"
#include "core/GameCameras.h"
#include "core/Master.h"
#include "platform/UiTestScene.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "support/ScriptedRun.h"
#include "support/TestSupport.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIControllerGameplay.h"

namespace lanehold {
namespace {

constexpr float kPixel = 1.0f / 360.0f;

// The battle's waves: one whose sequence waits longer than any test keeps the battle running.
constexpr const char* kWaitingWave =
    "<Wave><Sequences><Sequence><Time>1000</Time><Enemies><Enemy><EnemyID>01</EnemyID>"
    "<Lane>1</Lane></Enemy></Enemies></Sequence></Sequences></Wave>";
// A zombie of the shipped kind "01" (one or two coins) in lane 2 at once, then the long wait.
constexpr const char* kZombieWave =
    "<Wave><Sequences><Sequence><Time>0</Time><Enemies><Enemy><EnemyID>01</EnemyID>"
    "<Lane>2</Lane></Enemy></Enemies></Sequence><Sequence><Time>1000</Time><Enemies/>"
    "</Sequence></Sequences></Wave>";

std::string LevelTable(const std::string& waves) {
  return "<LevelDataCollection><Levels><Level><LevelIndex>1</LevelIndex>"
         "<NumberOfLanes>3</NumberOfLanes>"
         "<NumberOfPositionsCanBuildUnitInLane>7</NumberOfPositionsCanBuildUnitInLane>"
         "<NumberOfUnitsAllowedDead>3</NumberOfUnitsAllowedDead><InitialGold>100</InitialGold>"
         "<Waves>" +
         waves + "</Waves></Level></Levels></LevelDataCollection>";
}

class GoldDropTest : public testing::Test {
 protected:
  void StartBattle(const std::string& waves = kWaitingWave) {
    engine_.WriteResource("Data/Levels/LevelData.xml", LevelTable(waves));
    ASSERT_TRUE(engine_->Events().Open(logs_.Path() / "events.jsonl"));
    engine_.AddStartupObjects();
    engine_->AddScene("Play");
    ASSERT_TRUE(Battle::Gameplay);
    // No gold from the timer: every change of gold in these tests is a coin's.
    Battle::Gameplay->timePerGold = 1000;
    engine_.Frames(1);
  }

  // Drops one coin where a zombie died, at the middle of the battlefield; `push` makes the
  // game's generator draw that push for it (an upward push of 0 takes any).
  GoldDrop& Drop(Vec2 push = {}) {
    if (push != Vec2{}) DrawUntil(push);
    const std::size_t before = Hud().ChildCount();
    DropGold(1, kZombieAt);
    engine_.Frames(1);  // the coin's first frame moves it to the HUD and pushes it
    auto* coin = Hud().Child(static_cast<int>(before))->GetComponent<GoldDrop>();
    EXPECT_NE(coin, nullptr);
    return *coin;
  }

  // Advances the game's generator until its next push is the one asked for.
  void DrawUntil(Vec2 push) {
    Random& random = engine_->GetRandom();
    for (int tries = 0; tries < 10000; ++tries) {
      Random probe = random;
      const Vec2 next = GoldDrop::DrawPush(probe);
      if (next.x == push.x && (push.y == 0 || next.y == push.y)) return;
      GoldDrop::DrawPush(random);
    }
    FAIL() << "the generator never drew the push " << push.x << ", " << push.y;
  }

  void Tap(const GoldDrop& coin) {
    const Camera& hud = *GameCameras::Screen(engine_.Get());
    const Vec2 screen = hud.WorldToScreen(coin.Object().GetComponent<Collider>()->WorldCenter());
    test::TapAt(engine_.Get(), screen);
    test::IdleFrame(engine_.Get(), screen);
  }

  void Seconds(double seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5)); }
  int Gold() const { return Battle::Gameplay->gold; }
  GameObject& Hud() const { return *Screens::UIGameplay->uiRoot; }
  std::string Events() const { return test::ReadFile(logs_.Path() / "events.jsonl"); }

  static constexpr Vec2 kZombieAt{0.5f, -0.3f};
  test::ScratchDir logs_;
  test::TestEngine engine_;
};

struct PushCase : test::Named {
  Vec2 push;
};

class GoldDropPushTest : public GoldDropTest, public testing::WithParamInterface<PushCase> {};

TEST_P(GoldDropPushTest, TheCoinRestsBesideTheZombieOnTheSideOfItsPush) {
  StartBattle();
  GoldDrop& coin = Drop(GetParam().push);
  const Ref<GameObject> object = coin.Object().SelfRef();
  EXPECT_EQ(object->Parent(), &Hud());
  EXPECT_EQ(object->Layer(), "UI");
  EXPECT_GT(object->Position().y, kZombieAt.y);  // rising

  Seconds(1.5);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->GetComponent<RigidBody>(), nullptr);
  const Vec2 rest = object->Position();
  const float besidePixels = (rest.x - kZombieAt.x) / kPixel;
  EXPECT_EQ(std::signbit(besidePixels), std::signbit(GetParam().push.x));
  EXPECT_GE(std::abs(besidePixels), 40);
  EXPECT_LE(std::abs(besidePixels), 80);
  // Slightly below its start, where it stays.
  EXPECT_LT(rest.y, kZombieAt.y);
  EXPECT_GT(rest.y, kZombieAt.y - 10 * kPixel);
  Seconds(1);
  EXPECT_EQ(object->Position(), rest);
  EXPECT_EQ(Gold(), 100);  // an untapped coin adds nothing
}

INSTANTIATE_TEST_SUITE_P(Pushes, GoldDropPushTest,
                         testing::Values(PushCase{"LeftBy16", {-16, 0}},
                                         PushCase{"RightBy20", {20, 0}},
                                         PushCase{"ShortestThrow", {16, 60}},
                                         PushCase{"LongestThrow", {-20, 69}}),
                         test::CaseName());

TEST_F(GoldDropTest, EveryPushIsOneOfTheSixSidewaysValuesAndAWholeUpwardOne) {
  Random random(3);
  std::set<float> sideways;
  std::set<float> upwards;
  for (int i = 0; i < 600; ++i) {
    const Vec2 push = GoldDrop::DrawPush(random);
    sideways.insert(push.x);
    upwards.insert(push.y);
  }
  EXPECT_EQ(sideways, (std::set<float>{-20, -18, -16, 16, 18, 20}));
  EXPECT_EQ(upwards, (std::set<float>{60, 61, 62, 63, 64, 65, 66, 67, 68, 69}));
}

// The coins wait on the battlefield, drawn behind the dying body, and go to the HUD once it has
// faded away.
TEST_F(GoldDropTest, AKilledZombiesCoinsLieBehindItUntilItHasFadedThenGoToTheHud) {
  StartBattle(kZombieWave);
  Seconds(2.5);  // the level title, then the spawn
  GameObject& enemies = *Battle::Gameplay->enemiesRoot;
  ASSERT_EQ(enemies.ChildCount(), 1);
  const Ref<GameObject> zombie = enemies.Child(0)->SelfRef();
  const Vec2 fellAt = zombie->Position();
  zombie->SendMessage("GetHit", HitMessage{1000, false});
  Seconds(0.5);  // the zombie's health check, then the coins' first frame

  std::vector<Ref<GameObject>> coins;
  for (const auto& child : Battle::Gameplay->gameplayRoot->Children()) {
    if (child->GetComponent<GoldDrop>()) coins.push_back(child->SelfRef());
  }
  ASSERT_TRUE(coins.size() == 1 || coins.size() == 2) << coins.size();
  ASSERT_TRUE(zombie);
  const int body = zombie->GetComponent<EnemyController>()->spriteRenderer->sortingOrder;
  for (const auto& coin : coins) {
    EXPECT_EQ(coin->Name(), "GoldDrop");
    EXPECT_EQ(coin->Layer(), GameCameras::kBattleLayer);
    EXPECT_LT(coin->GetComponent<SpriteRenderer>()->sortingOrder, body) << "drawn behind it";
    EXPECT_FLOAT_EQ(coin->GetComponent<GoldDrop>()->firstY, fellAt.y);
  }

  for (int frame = 0; zombie && frame < 600; ++frame) engine_.Frames(1);
  ASSERT_FALSE(zombie) << "the body fades away";
  engine_.Frames(1);
  for (const auto& coin : coins) {
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->Parent(), &Hud());
    EXPECT_EQ(coin->Layer(), GameCameras::kScreenLayer);
  }
}

TEST_F(GoldDropTest, ACoinTappedBehindTheDyingZombiePaysAsOnTheHud) {
  StartBattle(kZombieWave);
  Seconds(2.5);
  GameObject& zombie = *Battle::Gameplay->enemiesRoot->Child(0);
  zombie.SendMessage("GetHit", HitMessage{1000, false});
  Seconds(1.5);  // lying still beside the body
  GoldDrop* coin = nullptr;
  for (const auto& child : Battle::Gameplay->gameplayRoot->Children()) {
    if (auto* found = child->GetComponent<GoldDrop>()) coin = found;
  }
  ASSERT_NE(coin, nullptr);
  const Ref<GameObject> object = coin->Object().SelfRef();
  const int gold = Gold();
  Tap(*coin);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->Parent(), &Hud()) << "it flies to the counter above the battlefield";
  Seconds(0.8);
  EXPECT_FALSE(object);
  EXPECT_EQ(Gold(), gold + StatsController::GoldPerCoin);
}

TEST_F(GoldDropTest, ACoinTappedWhileRisingFliesToTheCounterAndPaysAfterItsFlight) {
  StartBattle();
  GoldDrop& coin = Drop();
  const Ref<GameObject> object = coin.Object().SelfRef();
  const std::string id = std::to_string(object->InstanceId());
  const float firstY = object->Position().y;
  engine_.Frames(2);
  ASSERT_GT(object->Position().y, firstY);

  Tap(coin);
  EXPECT_TRUE(coin.IsCollecting());
  Seconds(0.6);
  EXPECT_EQ(Gold(), 100);
  const Vec2 counter = Screens::UIGameplay->totalGoldLabel->Object().Position();
  EXPECT_LT((object->Position() - counter).Length(), 20 * kPixel);
  Seconds(0.15);
  EXPECT_EQ(Gold(), 100 + StatsController::GoldPerCoin);
  EXPECT_FALSE(object);

  const std::string events = Events();
  EXPECT_NE(events.find("\"event\": \"coin_dropped\", \"id\": " + id + "}"), std::string::npos)
      << events;
  EXPECT_NE(events.find("\"event\": \"coin_collected\", \"id\": " + id + ", \"gold\": 15}"),
            std::string::npos)
      << events;
  EXPECT_NE(events.find("\"change\": 15, \"reason\": \"coin\""), std::string::npos) << events;
}

TEST_F(GoldDropTest, ACoinTappedTwicePaysOnce) {
  StartBattle();
  GoldDrop& coin = Drop();
  Seconds(1);  // lying on the ground
  Tap(coin);
  Seconds(0.2);
  Tap(coin);
  Seconds(1.5);
  EXPECT_EQ(Gold(), 100 + StatsController::GoldPerCoin);
}

// A script finds coins by their name: a tapped coin flying to the counter no longer answers to
// it, while the touch log still names the coin the finger went down on.
TEST_F(GoldDropTest, OnlyCoinsThatCanStillBeTappedAnswerToTheirName) {
  StartBattle();
  GoldDrop& first = Drop({-20, 0});
  GoldDrop& second = Drop({20, 0});
  Seconds(1);  // lying on the ground, one each side of where the zombie fell
  ASSERT_EQ(engine_->Find("GoldDrop").Get(), &first.Object());

  Tap(first);
  ASSERT_TRUE(first.IsCollecting());
  EXPECT_EQ(engine_->Find("GoldDrop").Get(), &second.Object());
  Tap(second);
  EXPECT_FALSE(engine_->Find("GoldDrop"));

  std::vector<std::string> pressed;
  for (const auto& touch :
       test::EventsNamed(test::ReadEventLog(logs_.Path() / "events.jsonl"), "touch")) {
    if (touch.Field("phase") == "in") pressed.push_back(touch.Field("objects"));
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"GoldDrop", "GoldDrop"}));
  Seconds(0.8);
  EXPECT_EQ(Gold(), 100 + 2 * StatsController::GoldPerCoin);
}

TEST_F(GoldDropTest, ACoinCollectedAfterTheBattleEndedStillPays) {
  StartBattle();
  GoldDrop& coin = Drop();
  Battle::Gameplay->CountEscapedZombie();  // a zombie through: the next end test ends the battle
  // The level title, then the end test; the coin is tapped while the results are still to come.
  for (int frame = 0; frame < 240 && !Master::isLevelComplete; ++frame) Seconds(1.0 / 60);
  ASSERT_TRUE(Master::isLevelComplete);
  const int goldAtTheEnd = Gold();
  Tap(coin);
  Seconds(0.8);
  EXPECT_EQ(Gold(), goldAtTheEnd + StatsController::GoldPerCoin);
}

}  // namespace
}  // namespace lanehold
