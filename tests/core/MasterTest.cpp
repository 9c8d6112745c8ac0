/*
 * Drives the Master hub through a real test engine and checks what other code leans on: its static
 * slot, its static flags, its delayed actions and its lookup helpers. The fixture only writes a
 * scene holding two hubs; a test that needs a hub adds that scene itself, so the others run
 * without one. Time passes only when a test asks for frames, which lets it look at the state
 * before and after a given frame. Restarting the engine stands for ending one game and beginning
 * the next within the same process, where statics would otherwise carry over.
 */
#include "core/Master.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::TestEngine;

// One row of the growth table: the starting value, how many times it compounds, the percent added
// each time, and the result after the final factor of 1.5 and the rounding.
struct IncreaseCase : test::Named {
  float value;
  int times;
  float percent;
  float expected;
};

class IncreaseValuesTest : public testing::TestWithParam<IncreaseCase> {};

TEST_P(IncreaseValuesTest, CompoundsThenRoundsOneAndAHalfTimesToATenth) {
  const auto& c = GetParam();
  EXPECT_FLOAT_EQ(Master::IncreaseValues(c.value, c.times, c.percent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IncreaseValuesTest,
    testing::Values(IncreaseCase{"NoStepIgnoresThePercent", 10, 0, 50, 15},
                    IncreaseCase{"NoStepOfOne", 1, 0, 0, 1.5f},
                    IncreaseCase{"NoStepOfTwo", 2, 0, 7, 3},
                    // 155.25 → 155
                    IncreaseCase{"OneStep", 10, 1, 3.5f, 15.5f},
                    // ties go to the even integer: 4.5 → 4, 7.5 → 8, 181.5 → 182
                    IncreaseCase{"TieDown", 0.3f, 0, 0, 0.4f},
                    IncreaseCase{"TieUp", 0.5f, 0, 0, 0.8f},
                    IncreaseCase{"TwoStepsWithATie", 10, 2, 10, 18.2f},
                    // no compounding for zero or fewer times
                    IncreaseCase{"NegativeTimes", 10, -3, 50, 15}),
    test::CaseName());

class MasterTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.WriteResource("Scenes/Hubs.scene", R"(<Scene>
        <Object name="FirstHub"><Component type="Master"/></Object>
        <Object name="SecondHub"><Component type="Master"/></Object>
      </Scene>)");
  }

  TestEngine engine_;
};

// No frame runs between adding the scene and the checks, so the second hub must already be out of
// reach of a lookup when AddScene returns. The first hub's object is also marked persistent.
TEST_F(MasterTest, SecondHubDestroysItsOwnObjectAndTheFirstKeepsTheSlot) {
  engine_->AddScene("Hubs");
  ASSERT_TRUE(Master::instance);
  EXPECT_EQ(Master::instance->Object().Name(), "FirstHub");
  EXPECT_FALSE(engine_->Find("SecondHub"));
  EXPECT_TRUE(engine_->Find("FirstHub")->IsPersistent());
}

TEST_F(MasterTest, HubSlotEmptiesWhenItsEngineGoesAway) {
  engine_->AddScene("Hubs");
  ASSERT_TRUE(Master::instance);
  engine_.Restart();
  EXPECT_FALSE(Master::instance);
}

// These are statics, so they outlive the engine that was running when they were set. No scene is
// added after the restart, so the reset must not wait for a new hub to appear.
TEST_F(MasterTest, BattleFlagsMenuPanelAndAdTimeStartCleanWithEachEngine) {
  engine_->AddScene("Hubs");
  Master::isGameStart = true;
  Master::isLevelComplete = true;
  Master::defaultPanelMenu = 2;
  Constants::TimeLast_Ads = 42;
  engine_.Restart();
  EXPECT_FALSE(Master::isGameStart);
  EXPECT_FALSE(Master::isLevelComplete);
  EXPECT_EQ(Master::defaultPanelMenu, 0);
  EXPECT_EQ(Constants::TimeLast_Ads, 0);
}

// A need of a lower layer, and a component of a higher one that meets it.
class Greeter : public virtual Lifetime {
 public:
  virtual ~Greeter() = default;
  virtual std::string Greeting() const = 0;
};

// The object owns it as a component, while the slot in the test below knows it only as a Greeter.
class GreetingComponent : public Component, public Greeter {
 public:
  explicit GreetingComponent(std::string text) : text_(std::move(text)) {}
  std::string Greeting() const override { return text_; }

 private:
  std::string text_;
};

TEST_F(MasterTest, AnInterfaceSlotHoldsTheFirstImplementerUntilItsObjectIsDestroyed) {
  Ref<Greeter> slot;
  const Ref<GameObject> first = engine_->CreateObject("First");
  const Ref<GameObject> second = engine_->CreateObject("Second");
  auto& firstGreeter = first->AddComponent<GreetingComponent>("first");
  auto& secondGreeter = second->AddComponent<GreetingComponent>("second");
  EXPECT_TRUE(Master::RegisterIfEmpty(slot, firstGreeter));
  // The refusal leaves the slot as it was; the next checks still find the first greeter in it.
  EXPECT_FALSE(Master::RegisterIfEmpty(slot, secondGreeter));
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->Greeting(), "first");
  EXPECT_EQ(first->GetComponent<Greeter>(), slot.Get()) << "found on its object by the interface";

  // Immediate destruction matters here: no frame follows, so the slot must read as empty straight
  // after the call and accept the second greeter.
  engine_->DestroyImmediate(first);
  EXPECT_FALSE(slot) << "the slot sees its implementer's end at once";
  EXPECT_TRUE(Master::RegisterIfEmpty(slot, secondGreeter));
  EXPECT_EQ(slot->Greeting(), "second");
}

TEST_F(MasterTest, StartFillsTheStoreLinksFromTheBuildSettings) {
  engine_->AddScene("Hubs");
  // The links are filled when the hub starts, not when it is added, so one frame has to run before
  // they are read.
  engine_.Frames(1);
  const Master& hub = *Master::instance;
  const auto& settings = engine_->Settings();
  EXPECT_EQ(hub.linkGooglePlay, settings.AndroidStoreDetailsPrefix + settings.PackageIdentifier);
  EXPECT_EQ(hub.linkAppStore, settings.IosRateUrl);
  // The general market link follows the platform; it equals the Google Play link here because the
  // platform is Android.
  EXPECT_EQ(hub.linkInMarket, hub.linkGooglePlay);
  EXPECT_EQ(hub.platform, Master::Platform::Android);
  EXPECT_EQ(hub.timesLevelCompleteToShowRatingDialog, 5);
}

TEST_F(MasterTest, WaitAndDoRunsOnALaterFrameHostedByTheHub) {
  engine_->AddScene("Hubs");
  int runs = 0;
  // A delay of zero still does not run the action inside the call. It waits for the next frame,
  // and the three further frames prove that it runs once only.
  Master::WaitAndDo(0, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  engine_.Frames(1);
  EXPECT_EQ(runs, 1);
  engine_.Frames(3);
  EXPECT_EQ(runs, 1);
}

TEST_F(MasterTest, WaitAndDoCountsGameOrRealTime) {
  engine_->AddScene("Hubs");
  // With game time stopped, 60 frames still count as a second of real time. That is enough for the
  // action whose last argument asks for real time, and leaves the other one waiting.
  engine_->GetClock().SetTimeScale(0);
  bool gameDone = false;
  bool realDone = false;
  Master::WaitAndDo(0.5f, [&] { gameDone = true; });
  Master::WaitAndDo(
      0.5f, [&] { realDone = true; }, {}, true);
  engine_.Frames(60);
  EXPECT_FALSE(gameDone);
  EXPECT_TRUE(realDone);
  engine_->GetClock().SetTimeScale(1);
  // At 60 frames a second the half second takes 30 frames; the extra one keeps the check off the
  // exact boundary.
  engine_.Frames(31);
  EXPECT_TRUE(gameDone);
}

TEST_F(MasterTest, WaitAndDoDiesWithItsHostAndDoesNothingWithoutAnyHost) {
  engine_->AddScene("Hubs");
  auto host = engine_->CreateObject("Host");
  const Ref<Component> hostComponent = host->AddComponent<Component>().SelfRef();
  bool ran = false;
  Master::WaitAndDo(
      0.1f, [&] { ran = true; }, hostComponent);
  engine_->Destroy(host);
  // Thirty frames are half a second, well past the delay of 0.1, so the action had its chance to
  // run and was dropped with its host.
  engine_.Frames(30);
  EXPECT_FALSE(ran);

  // A host that is already gone drops the action; the hub does not take it over.
  bool ranOnGoneHost = false;
  // A host that was given but has died differs from no host at all: the empty default falls back
  // to the hub, as in the tests above, while this dead reference does not.
  Master::WaitAndDo(
      0, [&] { ranOnGoneHost = true; }, hostComponent);
  engine_.Frames(5);
  EXPECT_FALSE(ranOnGoneHost);

  engine_.Restart();  // no hub now
  Master::WaitAndDo(0, [&] { ran = true; });
  engine_.Frames(5);
  EXPECT_FALSE(ran);
}

// The inactive branch comes first and holds its match one level deeper than the other one. A
// breadth-first search would return "shallow", and so would one that skips inactive objects.
TEST_F(MasterTest, GetChildByNameSearchesDepthFirstIncludingInactiveAndSelf) {
  auto root = engine_->CreateObject("Root");
  auto first = engine_->CreateObject("Branch", root.Get());
  auto deep = engine_->CreateObject("Target", first.Get());
  deep->SetTag("deep");
  auto shallow = engine_->CreateObject("Target", root.Get());
  shallow->SetTag("shallow");
  first->SetActive(false);

  GameObject* found = Master::GetChildByName(root.Get(), "Target");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Tag(), "deep");  // parent before children, children in sibling order
  EXPECT_EQ(Master::GetChildByName(root.Get(), "Root"), root.Get());
  EXPECT_EQ(Master::GetChildByName(root.Get(), "Missing"), nullptr);
  EXPECT_EQ(Master::GetChildByName(nullptr, "Root"), nullptr);
}

TEST_F(MasterTest, TemplateLoadersPrefixTheirFoldersAndReturnNothingWhenMissing) {
  engine_->AddScene("Hubs");
  engine_.WriteResource("Prefabs/Characters/Enemies/Enemy_01.prefab",
                        R"(<Template><Object name="Enemy_01"/></Template>)");
  // The loader builds the whole path from the short ID: "01" becomes
  // Prefabs/Characters/Enemies/Enemy_01.prefab.
  const auto enemy = Master::GetEnemyPrefabByID("01");
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->Root().name, "Enemy_01");
  EXPECT_EQ(Master::GetUnitPrefabByID("99"), nullptr);
  // A name that climbs out of the prefab folder towards the scene written in SetUp also gives
  // null.
  EXPECT_EQ(Master::GetGameObjectInPrefabs("../Scenes/Hubs"), nullptr);
}

}  // namespace
}  // namespace lanehold
