// The battle's HUD lies over the battlefield: a press on a coin or a unit under one of its
// buttons is the coin's or the unit's, while a dialog over the battle keeps its presses.
#include <gtest/gtest.h>

#include <string>

#include "battle/coins/GoldDrop.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/units/UnitController.h"
#include "core/GameCameras.h"
#include "core/Master.h"
#include "platform/UiTestScene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/PointerDispatch.h"
#include "platform/widgets/Widget.h"
#include "support/ScriptedRun.h"
#include "support/TestSupport.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIControllerGameplay.h"

namespace lanehold {
namespace {

// One level whose single sequence waits far longer than any test runs.
constexpr const char* kLevelTable =
    "<LevelDataCollection><Levels><Level><LevelIndex>1</LevelIndex>"
    "<NumberOfLanes>3</NumberOfLanes>"
    "<NumberOfPositionsCanBuildUnitInLane>5</NumberOfPositionsCanBuildUnitInLane>"
    "<NumberOfUnitsAllowedDead>3</NumberOfUnitsAllowedDead><InitialGold>100</InitialGold>"
    "<Waves><Wave><Sequences><Sequence><Time>1000</Time><Enemies><Enemy><EnemyID>01</EnemyID>"
    "<Lane>1</Lane></Enemy></Enemies></Sequence></Sequences></Wave></Waves>"
    "</Level></Levels></LevelDataCollection>";

enum class Thing { CoinOnTheField, Unit };

struct HudCase : test::Named {
  Thing thing;
  const char* button;  // a child of the HUD's root
};

class HudOverFieldTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.WriteResource("Data/Levels/LevelData.xml", kLevelTable);
    ASSERT_TRUE(engine_->Events().Open(logs_.Path() / "events.jsonl"));
    engine_.AddStartupObjects();
    engine_->AddScene("Play");
    engine_.Frames(150);  // past the level title
    hud_ = Screens::UIGameplay.Get();
    ASSERT_NE(hud_, nullptr);
    ASSERT_TRUE(Master::isGameStart);
    hud_->SetNewEnemy("05");
  }

  // A coin lying on the battlefield, where it waits while the zombie that dropped it fades.
  GoldDrop& CoinOnTheField() {
    GameObject& field = *Battle::Gameplay->gameplayRoot;
    const Ref<GameObject> zombie = engine_->CreateObject("Zombie", &field);
    zombie->SetLayer(GameCameras::kBattleLayer);
    auto& body = zombie->AddComponent<SpriteRenderer>();
    const Ref<GameObject> coin =
        engine_->Instantiate(*Master::GetGameObjectInPrefabs("GoldDrop"), &field);
    auto* drop = coin->GetComponent<GoldDrop>();
    drop->DropFrom(body);
    engine_.Frames(90);  // fallen and lying still
    return *drop;
  }

  // A unit standing in the second lane, placed as a card places it.
  UnitController& PlacedUnit() {
    const Ref<GameObject> unit =
        engine_->Instantiate(*Master::GetUnitPrefabByID("01"), Battle::Gameplay->unitsRoot.Get());
    engine_.Frames(1);
    auto* controller = unit->GetComponent<UnitController>();
    controller->status.CurrentLane = 2;
    controller->SetActive(true);
    return *controller;
  }

  // Moves the object so that its tap area is centred on the widget; returns that screen point.
  Vec2 PutUnder(GameObject& object, const Widget& widget, const Camera& widgetCamera) {
    const Vec2 screen = widgetCamera.WorldToScreen(widget.WorldCenter());
    const Camera& field = *GameCameras::Battle(engine_.Get());
    const auto& area = *object.GetComponent<Collider>();
    object.SetPosition(object.Position() + field.ScreenToWorld(screen) - area.WorldCenter());
    engine_.Frames(1);
    EXPECT_EQ(&PointerDispatch::TopmostTargetAt(engine_.Get(), screen).widget->Object(),
              &widget.Object());
    return screen;
  }

  std::vector<test::LoggedEvent> Events(const std::string& name) const {
    return test::EventsNamed(test::ReadEventLog(logs_.Path() / "events.jsonl"), name);
  }

  test::ScratchDir logs_;
  test::TestEngine engine_;
  UIControllerGameplay* hud_ = nullptr;
};

class HudButtonOverFieldTest : public HudOverFieldTest,
                               public testing::WithParamInterface<HudCase> {};

TEST_P(HudButtonOverFieldTest, APressOnWhatLiesUnderTheButtonIsNotTheButtons) {
  const HudCase c = GetParam();
  const Widget& button =
      *Master::GetChildByName(hud_->uiRoot.Get(), c.button)->GetComponent<Widget>();
  const Camera& hud = *GameCameras::Screen(engine_.Get());
  if (c.thing == Thing::CoinOnTheField) {
    GoldDrop& coin = CoinOnTheField();
    ASSERT_EQ(coin.Object().Layer(), GameCameras::kBattleLayer);
    const Vec2 screen = PutUnder(coin.Object(), button, hud);
    test::TapAt(engine_.Get(), screen);
    test::IdleFrame(engine_.Get(), screen);
    EXPECT_TRUE(coin.IsCollecting());
  } else {
    UnitController& unit = PlacedUnit();
    const Vec2 screen = PutUnder(unit.Object(), button, hud);
    test::PressAt(engine_.Get(), screen);
    EXPECT_TRUE(unit.isHoldingTouch()) << "a full unit held starts its upgrade";
    test::ReleaseAt(engine_.Get(), screen);
  }
  engine_.Frames(30);
  EXPECT_TRUE(Events("button_clicked").empty());
  EXPECT_TRUE(Events("dialog_opened").empty());
  EXPECT_EQ(engine_->GetClock().TimeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HudButtonOverFieldTest,
    testing::Values(HudCase{"CoinUnderNewEnemy", Thing::CoinOnTheField, "NewEnemy"},
                    HudCase{"CoinUnderPause", Thing::CoinOnTheField, "PauseButton"},
                    HudCase{"UnitUnderNewEnemy", Thing::Unit, "NewEnemy"},
                    HudCase{"UnitUnderPause", Thing::Unit, "PauseButton"}),
    test::CaseName());

// A dialog is no HUD: its buttons take their presses whatever lies on the field behind them.
TEST_F(HudOverFieldTest, ADialogsButtonOverAUnitTakesThePress) {
  UnitController& unit = PlacedUnit();
  const Vec2 pause = GameCameras::Screen(engine_.Get())
                         ->WorldToScreen(Master::GetChildByName(hud_->uiRoot.Get(), "PauseButton")
                                             ->GetComponent<Widget>()
                                             ->WorldCenter());
  test::TapAt(engine_.Get(), pause);
  engine_.Frames(40);  // the pause dialog has slid in
  GameObject* resume = nullptr;
  for (const auto& root : engine_->Roots()) {
    if (!resume) resume = Master::GetChildByName(root.get(), "ResumeButton");
  }
  ASSERT_NE(resume, nullptr);
  const Vec2 screen =
      PutUnder(unit.Object(), *resume->GetComponent<Widget>(), *GameCameras::Dialog(engine_.Get()));
  test::TapAt(engine_.Get(), screen);
  engine_.Frames(40);
  EXPECT_FALSE(unit.isHoldingTouch());
  EXPECT_TRUE(test::FindEvent(test::ReadEventLog(logs_.Path() / "events.jsonl"), "button_clicked",
                              "button", "ResumeButton"));
}

}  // namespace
}  // namespace lanehold
