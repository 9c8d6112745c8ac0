// The enemy information dialog opened from the battle's new-enemy button: the battle waits while
// it shows and goes on once it has closed.
#include <gtest/gtest.h>

#include <string>

#include "app/Script.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "core/GameCameras.h"
#include "core/Master.h"
#include "platform/UiTestScene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/PointerDispatch.h"
#include "platform/widgets/Widget.h"
#include "profile/StatsController.h"
#include "support/ScriptedRun.h"
#include "support/TestSupport.h"
#include "ui/dialogs/EnemyInfoDialog.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIControllerGameplay.h"

namespace lanehold {
namespace {

// One level whose single sequence waits far longer than any test runs.
constexpr const char* kLevelTable = R"(<LevelDataCollection><Levels><Level>
  <NumberOfLanes>3</NumberOfLanes><NumberOfPositionsCanBuildUnitInLane>5</NumberOfPositionsCanBuildUnitInLane>
  <NumberOfUnitsAllowedDead>5</NumberOfUnitsAllowedDead><InitialGold>150</InitialGold>
  <Waves><Wave><Sequences><Sequence><Time>1000</Time><Enemies><Enemy><EnemyID>01</EnemyID><Lane>1</Lane></Enemy></Enemies></Sequence></Sequences></Wave></Waves>
</Level></Levels></LevelDataCollection>)";

// The wave and battle controllers beside the real HUD.
constexpr const char* kBattleScene = R"(<Scene>
  <Object name="Gameplay Root" layer="Gameplay" scale="0.00277777778">
    <Component type="LevelController"/>
    <Component type="GameplayController"/>
  </Object>
  <Instance template="UI/Gameplay HUD"/>
</Scene>)";

// Each test starts inside a running battle of one small level, with the shipped HUD over it. The
// level's only sequence waits 1000 s, so no enemy changes the gold or the result while a test
// watches them.
class EnemyInfoInBattleTest : public testing::Test {
 protected:
  // The level table and the scene must be written before the scene is added, because the
  // controllers read them as it loads. The event log is opened before then too, so it holds every
  // click and dialog of the test.
  void SetUp() override {
    engine_.WriteResource("Data/Levels/LevelData.xml", kLevelTable);
    engine_.WriteResource("Scenes/InfoBattle.scene", kBattleScene);
    ASSERT_TRUE(engine_->Events().Open(logs_.Path() / "events.jsonl"));
    engine_.AddStartupObjects();
    engine_->AddScene("InfoBattle");
    Seconds(2.5f);  // past the level title: the battle runs and pays gold
    hud_ = Screens::UIGameplay.Get();
    ASSERT_NE(hud_, nullptr);
    ASSERT_TRUE(Master::isGameStart);
  }

  // Adding a half before the cut to int rounds to the nearest whole frame, for times of zero or
  // more: 0.15 s is 9 frames, 2.5 s is 150.
  void Seconds(float seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  // Taps the place on the screen where the object is drawn, so the press goes through the normal
  // choice of target. A failed check here ends only this helper; the calling test runs on.
  void Tap(const std::string& name) {
    const Ref<GameObject> object = engine_->Find(name);
    ASSERT_TRUE(object) << name;
    const auto screen = ScreenPointOf(engine_.Get(), *object);
    ASSERT_TRUE(screen) << name << " is not on screen";
    test::TapAt(engine_.Get(), *screen);
  }

  // Entries of the list can be empty references, hence the check before the name is read. Null
  // means that no such dialog is showing.
  EnemyInfoDialog* Showing() const {
    for (const auto& dialog : UIController::Dialog::listDialogShowing) {
      if (dialog && dialog->Name() == "EnemyInfoDialog") {
        return dialog->GetComponent<EnemyInfoDialog>();
      }
    }
    return nullptr;
  }

  int Gold() const { return Battle::Gameplay->gold; }

  test::TestEngine engine_;
  test::ScratchDir logs_;
  // Borrowed from the scene's HUD, so it is valid only while that scene stays loaded.
  UIControllerGameplay* hud_ = nullptr;
};

// The pause must last from the opening until the dialog has slid out completely, not merely until
// the close button is pressed.
TEST_F(EnemyInfoInBattleTest, TheNewEnemyButtonPausesTheBattleUntilTheInformationHasClosed) {
  Clock& clock = engine_->GetClock();
  hud_->SetNewEnemy("05");
  engine_.Frames(1);
  Tap("NewEnemy");
  EnemyInfoDialog* info = Showing();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->enemyID, "05");
  EXPECT_TRUE(info->isOpenInGameplay);
  EXPECT_EQ(clock.TimeScale(), 0) << "paused as the dialog opens";

  // Game time can be compared exactly later: with the scale at 0 the frames add nothing to it,
  // though real time goes on.
  const double gameTime = clock.Time();
  const int gold = Gold();
  Seconds(3);  // the gold timer would have paid twice
  EXPECT_EQ(clock.Time(), gameTime);
  EXPECT_EQ(Gold(), gold);
  EXPECT_TRUE(info->enemyInfo->ActiveSelf()) << "the dialog itself runs in real time";

  Tap("Button_Close");
  // After 0.3 s the slide is still under way and time must stand still; at 0.45 s in all the
  // dialog has left the list and the scale is back at 1.
  Seconds(0.3f);
  EXPECT_EQ(clock.TimeScale(), 0) << "still sliding out";
  Seconds(0.15f);
  EXPECT_EQ(Showing(), nullptr);
  EXPECT_EQ(clock.TimeScale(), 1);
  Seconds(1.5f);
  EXPECT_GT(Gold(), gold) << "the battle goes on";
  EXPECT_TRUE(test::HappenInOrder(test::ReadEventLog(logs_.Path() / "events.jsonl"),
                                  {{"button_clicked", "button", "NewEnemy"},
                                   {"dialog_opened", "dialog", "EnemyInfoDialog"},
                                   {"button_clicked", "button", "Button_Close"},
                                   {"dialog_closed", "dialog", "EnemyInfoDialog"}}));
}

// The coin and the button compete for one tap. The coin must win alone: no dialog, no pause, and
// the button stays for a later tap.
TEST_F(EnemyInfoInBattleTest, ATapOnACoinLyingOverTheNewEnemyButtonTakesTheCoinOnly) {
  hud_->SetNewEnemy("05");
  const Ref<GameObject> coin = engine_->Instantiate(*Master::GetGameObjectInPrefabs("GoldDrop"),
                                                    Battle::Gameplay->gameplayRoot.Get());
  Seconds(1.5f);  // on the HUD, fallen and lying still
  ASSERT_TRUE(coin);
  // Without a rigid body nothing moves the coin any more, so the position set below holds.
  ASSERT_EQ(coin->GetComponent<RigidBody>(), nullptr);
  // The coin's tap area centred on the button.
  const Vec2 button = hud_->newEnemy->GetComponent<Widget>()->WorldCenter();
  const auto& area = *coin->GetComponent<Collider>();
  // Moves the object by the gap between the two centres, since the tap area need not be centred on
  // the object. With the coin at (2, 0), its area at (2, 1) and the button at (5, 5), the coin
  // goes to (5, 4) and its area to (5, 5).
  coin->SetPosition(coin->Position() + button - area.WorldCenter());
  engine_.Frames(1);
  const Camera& camera = *GameCameras::Screen(engine_.Get());
  const Vec2 screen = camera.WorldToScreen(area.WorldCenter());
  // Proves that the button really is the widget under the tap. Otherwise the test would pass
  // without the coin having taken anything away from it.
  ASSERT_EQ(&PointerDispatch::TopmostTargetAt(engine_.Get(), screen).widget->Object(),
            hud_->newEnemy.Get());

  const int gold = Gold();
  test::TapAt(engine_.Get(), screen);
  // One more frame with the pointer up, so that a click handled late would still show its dialog
  // before the checks.
  test::IdleFrame(engine_.Get(), screen);
  EXPECT_EQ(Showing(), nullptr);
  EXPECT_EQ(engine_->GetClock().TimeScale(), 1);
  EXPECT_TRUE(hud_->newEnemy->ActiveSelf());
  Seconds(0.8f);
  EXPECT_FALSE(coin);
  // At least, not exactly, because the battle's own gold timer may pay during the same 0.8 s.
  EXPECT_GE(Gold(), gold + StatsController::GoldPerCoin);
}

}  // namespace
}  // namespace lanehold
