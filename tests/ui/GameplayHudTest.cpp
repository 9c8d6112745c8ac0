/*
 * Runs the in-battle HUD on a small level table and scene written into a test engine, and checks
 * what a player would see and hear. The fixture loads the scene, lets one frame pass and keeps a
 * pointer to the HUD. Tests then set battle state directly or tap widgets by name, advance frames,
 * and read labels, positions, clocks and recorded sounds. Battle, screens and dialogs are reached
 * through global slots that belong to the loaded scene, so state has to be set up before the
 * frames that show it. The pause tests build on the same fixture but first let the level title run
 * out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LevelController.h"
#include "core/AudioController.h"
#include "core/GameCameras.h"
#include "core/Master.h"
#include "data/Tables.h"
#include "platform/audio/SilentAudio.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/Widget.h"
#include "profile/Profile.h"
#include "profile/TutorialController.h"
#include "support/RecordingDialog.h"
#include "support/SoundFiles.h"
#include "support/TestSupport.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIControllerGameplay.h"
#include "ui/screens/UIControllerMenu.h"

namespace lanehold {

namespace {

using ::testing::ElementsAre;

// Level 1: two waves of four sequences (eight in all) whose waits never run out in a test, the
// last with a zombie, five units may be lost, 150 gold to start.
constexpr const char* kLevelTable = R"(<LevelDataCollection><Levels><Level>
  <LevelIndex>1</LevelIndex><NumberOfLanes>3</NumberOfLanes>
  <NumberOfPositionsCanBuildUnitInLane>5</NumberOfPositionsCanBuildUnitInLane>
  <NumberOfUnitsAllowedDead>5</NumberOfUnitsAllowedDead><InitialGold>150</InitialGold>
  <Waves>
    <Wave><Sequences>
      <Sequence><Time>1000</Time><Enemies/></Sequence><Sequence><Time>1000</Time><Enemies/></Sequence>
      <Sequence><Time>1000</Time><Enemies/></Sequence><Sequence><Time>1000</Time><Enemies/></Sequence>
    </Sequences></Wave>
    <Wave><Sequences>
      <Sequence><Time>1000</Time><Enemies/></Sequence><Sequence><Time>1000</Time><Enemies/></Sequence>
      <Sequence><Time>1000</Time><Enemies/></Sequence><Sequence><Time>1000</Time><Enemies><Enemy><EnemyID>01</EnemyID><Lane>1</Lane></Enemy></Enemies></Sequence>
    </Sequences></Wave>
  </Waves>
</Level></Levels></LevelDataCollection>)";

// The smallest battle the HUD reads: the wave and battle controllers beside the real HUD.
constexpr const char* kBattleScene = R"(<Scene>
  <Object name="Gameplay Root" layer="Gameplay" scale="0.00277777778">
    <Component type="LevelController"/>
    <Component type="GameplayController"/>
  </Object>
  <Instance template="UI/Gameplay HUD"/>
</Scene>)";

// Takes the place of the real enemy dialog: RecordingDialog keeps the arguments it was opened
// with, so a test can read them back from openedWith.
constexpr const char* kEnemyInfoTemplate = R"(<Template>
  <Object name="EnemyInfoDialog"><Component type="Panel" depth="100"/><Component type="RecordingDialog"/></Object>
</Template>)";

// Step for the frames Tap runs itself; it matches the 60 frames a second that Seconds counts with.
constexpr float kFrame = 1.0f / 60.0f;

class GameplayHudTest : public testing::Test {
 protected:
  // The resources are written first so that they exist by the time the startup objects and the
  // scene load them. The single frame lets the scene's components start and take their global
  // slots. A failed assertion here keeps the test body from running, so tests may use hud_ and the
  // battle slots without checking them again.
  void SetUp() override {
    engine_.WriteResource("Data/Levels/LevelData.xml", kLevelTable);
    engine_.WriteResource("Scenes/HudBattle.scene", kBattleScene);
    engine_.WriteResource("Prefabs/UI/Dialogs/EnemyInfoDialog.prefab", kEnemyInfoTemplate);
    for (const char* sound : {"snd_showLevelTitle", "snd_ready", "snd_go", "snd_click"}) {
      engine_.WriteResource(std::string("Audios/Sounds/") + sound + ".wav", test::PcmWav(0.1));
    }
    for (const char* music : {"bg_gameplay_1", "bg_gameplay_2"}) {
      engine_.WriteResource(std::string("Audios/Musics/") + music + ".wav", test::PcmWav(1));
    }
    engine_.AddStartupObjects();
    engine_->AddScene("HudBattle");
    engine_.Frames(1);
    hud_ = Screens::UIGameplay.Get();
    ASSERT_NE(hud_, nullptr);
    ASSERT_NE(Battle::Level.Get(), nullptr);
    ASSERT_NE(Battle::Gameplay.Get(), nullptr);
  }

  // Adding a half rounds to the nearest whole frame, so 0.45 gives 27 frames and a product that
  // lands just under a whole number loses none. The frames run at any time scale: while the battle
  // is paused, real time still advances by this much.
  void Seconds(float seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  GameObject& Named(const std::string& name) {
    const Ref<GameObject> found = engine_->Find(name);
    EXPECT_TRUE(found) << name;
    return *found;
  }

  // Presses and releases the pointer on the middle of a widget, as its camera shows it.
  void Tap(const std::string& name) {
    GameObject& object = Named(name);
    // The HUD and the battle are drawn by different cameras, so the screen point must come from
    // the one that shows this object's layer.
    const Camera* camera = CameraShowing(engine_.Get(), object);
    ASSERT_NE(camera, nullptr) << name << " is on no camera's layer";
    const Vec2 screen = camera->WorldToScreen(object.GetComponent<Widget>()->WorldCenter());
    Input& input = engine_->GetInput();
    // Press and release go into separate frames so that the widget sees both. A tap therefore
    // costs two frames, which counts in tests that time a slide to a few frames.
    input.Feed({.pointerDown = true, .pressed = true, .position = screen});
    engine_->Frame(kFrame);
    input.Feed({.released = true, .position = screen});
    engine_->Frame(kFrame);
    // Clears the release; otherwise the frames that follow would still be fed it.
    input.Feed({.position = screen});
  }

  // Gives the first showing dialog of that name, or null when there is none. Entries whose object
  // is gone are skipped before their name is read.
  GameObject* OpenDialog(const std::string& name) const {
    for (const auto& dialog : UIController::Dialog::listDialogShowing) {
      if (dialog && dialog->Name() == name) return dialog.Get();
    }
    return nullptr;
  }

  // The cast is to a reference, so an engine running another audio backend throws here instead of
  // handing back null.
  SilentAudio& Audio() { return dynamic_cast<SilentAudio&>(engine_->Audio()); }

  // Real seconds at which each play of the sound started.
  std::vector<double> StartsOf(const std::string& name) {
    std::vector<double> starts;
    // The times keep the order of the audio's own record, so index 1 is the second play; the title
    // test relies on this.
    for (const auto& voice : Audio().Started()) {
      if (voice.clip.name == name) starts.push_back(voice.startTime);
    }
    return starts;
  }

  // Expected positions come from the HUD's own anchors, in world space, so moving an anchor in the
  // template does not break the tests.
  Vec2 AnchorPosition(const char* name) const {
    return Master::GetChildByName(hud_->uiRoot.Get(), name)->Position();
  }

  test::TestEngine engine_;
  // Points into the scene loaded by SetUp and is not refreshed: a test that loads another scene
  // must go through Screens::UIGameplay instead.
  UIControllerGameplay* hud_ = nullptr;
};

TEST_F(GameplayHudTest, TakesTheBattleSlotsAndFindsItsWidgets) {
  // With no other screen in the scene, the HUD holds the general slot as well as its own. The next
  // test covers a screen that is there before it.
  EXPECT_EQ(Screens::UI.Get(), hud_);
  EXPECT_FALSE(Screens::UIMenu);
  EXPECT_TRUE(hud_->totalGoldLabel);
  EXPECT_TRUE(hud_->zombieProgressSlider);
  EXPECT_TRUE(hud_->zombieIconProgress);
  EXPECT_TRUE(hud_->unitsDeadLabel);
  EXPECT_TRUE(hud_->levelIndexLabel);
  ASSERT_TRUE(hud_->newEnemy);
  EXPECT_FALSE(hud_->newEnemy->ActiveSelf());
  ASSERT_EQ(hud_->positionsOnScreen.size(), 5u);
  EXPECT_EQ(hud_->positionsOnScreen.at(UIControllerGameplay::Positions::Center)->Name(),
            "Pos_Center");
  EXPECT_EQ(hud_->positionsOnScreen.at(UIControllerGameplay::Positions::Left)->Name(), "Pos_Left");
}

TEST_F(GameplayHudTest, LeavesALiveScreenInTheUISlotAndClearsTheMenuSlot) {
  // The menu stands ahead of the HUD in the scene, so it already holds the general slot when the
  // HUD arrives. The HUD must leave that slot alone, yet empty the menu's own slot although the
  // menu object is still alive.
  engine_.WriteResource("Scenes/MenuThenBattle.scene", R"(<Scene>
    <Object name="Menu Screen"><Component type="UIControllerMenu"/></Object>
    <Instance template="UI/Gameplay HUD"/>
  </Scene>)");
  engine_->LoadScene("MenuThenBattle");
  engine_.Frames(1);
  const GameObject* menu = engine_->Find("Menu Screen").Get();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(Screens::UI.Get(), nullptr);
  EXPECT_EQ(&Screens::UI->Object(), menu);
  ASSERT_NE(Screens::UIGameplay.Get(), nullptr);
  EXPECT_EQ(Screens::UIGameplay->Object().Name(), "UI Root");
  EXPECT_FALSE(Screens::UIMenu);
}

TEST_F(GameplayHudTest, CountersShowGoldUnitsLostAndLevel) {
  EXPECT_EQ(hud_->totalGoldLabel->text, "150");
  EXPECT_EQ(hud_->unitsDeadLabel->text, "0/5");
  EXPECT_EQ(hud_->levelIndexLabel->text, "Level 1");

  // Both values change behind the labels' backs; the labels catch up on the next frame. 150 gold
  // plus 35 gives 185.
  Battle::Gameplay->unitsDead = 2;
  Battle::Gameplay->AddGold(35, "test");
  engine_.Frames(1);
  EXPECT_EQ(hud_->unitsDeadLabel->text, "2/5");
  EXPECT_EQ(hud_->totalGoldLabel->text, "185");
}

TEST_F(GameplayHudTest, WaveBarClimbsAtHalfASecondTowardsTheShareSpawned) {
  LevelController& level = *Battle::Level;
  ASSERT_EQ(level.totalSequences, 8);
  GameObject& icon = *hud_->zombieIconProgress;
  const float iconY = icon.LocalPosition().y;
  // The icon runs against the bar, from 165 when it is empty to -165 when it is full: x = 165 -
  // 330 * value, so 0.25 puts it at 82.5.
  EXPECT_FLOAT_EQ(icon.LocalPosition().x, 165);

  // Two of eight sequences make a share of 0.25. At 0.5 a second the bar is at 0.125 after a
  // quarter second and arrives after half a second. The tolerance of 0.01 covers one frame's step,
  // about 0.0083.
  level.totalSequenceIndex = 2;
  Seconds(0.25f);
  EXPECT_NEAR(hud_->zombieProgressSlider->value, 0.125, 0.01);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(hud_->zombieProgressSlider->value, 0.25f);
  EXPECT_FLOAT_EQ(icon.LocalPosition().x, 82.5f);
  EXPECT_FLOAT_EQ(icon.LocalPosition().y, iconY);

  level.totalSequenceIndex = 1;  // the bar never goes back
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(hud_->zombieProgressSlider->value, 0.25f);

  level.totalSequenceIndex = 3;  // frames of uneven length stop at the share, not past it
  // A frame of 0.07 s moves the bar by 0.035. From 0.25, three steps reach 0.355; the fourth would
  // reach 0.39 and has to be cut at 3/8 = 0.375.
  for (int frame = 0; frame < 10; ++frame) engine_->Frame(0.07f);
  EXPECT_FLOAT_EQ(hud_->zombieProgressSlider->value, 0.375f);
  EXPECT_FLOAT_EQ(icon.LocalPosition().x, 41.25f);

  level.totalSequenceIndex = 8;
  engine_->GetClock().SetTimeScale(0);  // nor climbs while the battle is paused
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(hud_->zombieProgressSlider->value, 0.375f);
  engine_->GetClock().SetTimeScale(1);
  // The remaining 0.625 takes 1.25 s at this speed, so two seconds are ample.
  Seconds(2);
  EXPECT_FLOAT_EQ(hud_->zombieProgressSlider->value, 1);
  EXPECT_FLOAT_EQ(icon.LocalPosition().x, -165);
}

TEST_F(GameplayHudTest, BattleMusicIsOneOfTheTwoThemesStartedOnTheFirstFrame) {
  // Starts with the theme of the fixture's scene, which has run for just one frame.
  std::set<std::string> themes{Audio().CurrentMusic()};
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    // Fixed seeds make the picks repeatable, and sixteen of them give both themes a chance to come
    // up.
    engine_->GetRandom().Reseed(seed);
    engine_->LoadScene("HudBattle");
    engine_.Frames(2);
    themes.insert(Audio().CurrentMusic());
  }
  // The set drops repeats and sorts by name, so this fails if a theme is never picked and also if
  // any other name, or none, was playing.
  EXPECT_THAT(themes, ElementsAre("bg_gameplay_1", "bg_gameplay_2"));
}

TEST_F(GameplayHudTest, LevelTitleSweepsAcrossAndStartsTheBattleAfterItsTimeline) {
  // The battle controller asked for the title on the first frame; the battle starts when it ends.
  const double added = engine_->GetClock().RealTime();
  const int goldBefore = Battle::Gameplay->gold;
  double started = -1;
  // Steps one frame at a time to catch the start to within a sixtieth of a second. The cap of 150
  // frames, 2.5 s, ends the loop if the battle never starts; started then stays -1 and the check
  // below fails.
  for (int frame = 0; frame < 150 && started < 0; ++frame) {
    engine_.Frames(1);
    if (Master::isGameStart) started = engine_->GetClock().RealTime();
  }
  EXPECT_NEAR(started - added, 1.77, 0.06);
  // The gold timer's first payment (1.2 s) fell while the title showed: nothing was paid.
  EXPECT_EQ(Battle::Gameplay->gold, goldBefore);

  // `play` counts from zero among the plays of that sound, and `at` is in real seconds after the
  // title was asked for. The title's sound is expected twice, as it sweeps in and as it sweeps
  // out.
  struct Cue {
    const char* sound;
    std::size_t play;
    double at;
  };
  const Cue cues[] = {{"snd_showLevelTitle", 0, 0},
                      {"snd_ready", 0, 0.27},
                      {"snd_go", 0, 1.22},
                      {"snd_showLevelTitle", 1, 1.47}};
  for (const Cue& cue : cues) {
    const auto starts = StartsOf(cue.sound);
    // Guards the index below: a sound played too few times stops the test here.
    ASSERT_GT(starts.size(), cue.play) << cue.sound;
    EXPECT_NEAR(starts[cue.play] - added, cue.at, 0.05) << cue.sound << " play " << cue.play;
  }
  // The battle starts while the title still exists, so its removal is checked a frame later.
  engine_.Frames(1);
  EXPECT_FALSE(engine_->Find("LevelTitle"));
}

TEST_F(GameplayHudTest, LevelTitleCompletesBeforeItIsRemoved) {
  // The first title lasts about 1.77 s. It must be gone, or Find could return it in place of the
  // one opened below.
  Seconds(2);  // the battle's own title is over
  bool titleShownAtCompletion = false;
  Vec2 titleAtCompletion;
  std::string text;
  int completions = 0;
  Tables::LevelData->currentLevel = 1;
  // The callback captures the locals by reference and runs inside the Seconds calls below, while
  // they are still in scope. It looks the title up afresh to prove that the object still exists at
  // that moment.
  hud_->ShowLevelTitle([&] {
    const Ref<GameObject> title = engine_->Find("LevelTitle");
    titleShownAtCompletion = static_cast<bool>(title);
    if (title) {
      titleAtCompletion = title->Position();
      text = title->GetComponentInChildren<Label>()->text;
    }
    ++completions;
  });
  const Ref<GameObject> title = engine_->Find("LevelTitle");
  ASSERT_TRUE(title);
  EXPECT_FLOAT_EQ(title->Position().x, AnchorPosition("Pos_Right").x);
  // The checks fall at 0.6 s and 1.2 s, both inside the hold at the centre, and at 1.9 s, after
  // the sweep out has ended.
  Seconds(0.6f);
  EXPECT_NEAR(title->Position().x, AnchorPosition("Pos_Center").x, 0.01) << "held for ready, go";
  Seconds(0.6f);
  EXPECT_NEAR(title->Position().x, AnchorPosition("Pos_Center").x, 0.01);
  EXPECT_EQ(completions, 0);
  Seconds(0.7f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(titleShownAtCompletion);
  EXPECT_EQ(text, "Level 1");
  // The sweep ends half a unit beyond the left anchor, not on it.
  EXPECT_NEAR(titleAtCompletion.x, AnchorPosition("Pos_Left").x - 0.5f, 0.01);
  EXPECT_FALSE(title);
}

TEST_F(GameplayHudTest, NewEnemyButtonOpensTheLastKindAnnouncedAndHides) {
  // Two announcements without a tap between them: the later one must replace both the icon and the
  // kind that the button opens.
  hud_->SetNewEnemy("02");
  hud_->SetNewEnemy("05");
  EXPECT_TRUE(hud_->newEnemy->ActiveSelf());
  EXPECT_EQ(Master::GetChildByName(hud_->newEnemy.Get(), "EnemyIcon")
                ->GetComponent<TextureWidget>()
                ->texture,
            "Textures/Characters/Enemies/Enemy_05/Idle/0");

  Tap("NewEnemy");
  GameObject* dialog = OpenDialog("EnemyInfoDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_THAT(dialog->GetComponent<RecordingDialog>()->openedWith, ElementsAre("05", "Gameplay"));
  EXPECT_FALSE(hud_->newEnemy->ActiveSelf());
  EXPECT_TRUE(UIController::Dialog::blockTouch->ActiveSelf());
  EXPECT_TRUE(UIController::Dialog::blackPanel->ActiveSelf());
}

// The ring that points the new-enemy button out, at the largest of its pulse, lies on the screen.
TEST_F(GameplayHudTest, TheRingAroundTheNewEnemyButtonStaysOnTheScreen) {
  hud_->SetNewEnemy("03");
  Seconds(0.5f);
  const TutorialController* tutorial = Profile::Tutorial.Get();
  ASSERT_TRUE(tutorial && tutorial->tutorialRoot);
  GameObject* step = Master::GetChildByName(tutorial->tutorialRoot.Get(), "Tutorial_6");
  GameObject* ring = step ? Master::GetChildByName(step, "Ring") : nullptr;
  ASSERT_TRUE(ring && ring->ActiveInHierarchy());
  const auto* picture = ring->GetComponent<TextureWidget>();
  const auto* pulse = ring->GetComponent<TweenScale>();
  const Camera* camera = GameCameras::Screen(engine_.Get());
  ASSERT_TRUE(picture && pulse && camera);
  const Vec2 middle = camera->WorldToScreen(picture->WorldCenter());
  // The corners already include the ring's scale at this instant, so the pulse's larger end is
  // divided by it. With a current scale of 1.1 and a peak of 1.2 the factor is about 1.09, and a
  // corner 100 pixels from the middle is tested at about 109.
  const float grow = std::max(pulse->to.x, pulse->from.x) / ring->LocalScale().x;
  for (const Vec2 world : picture->WorldCorners()) {
    const Vec2 corner = camera->WorldToScreen(world);
    const Vec2 widest{middle.x + (corner.x - middle.x) * grow,
                      middle.y + (corner.y - middle.y) * grow};
    EXPECT_GE(widest.x, 0);
    EXPECT_LE(widest.x, Camera::kScreenWidth);
    EXPECT_GE(widest.y, 0);
    EXPECT_LE(widest.y, Camera::kScreenHeight);
  }
}

// Ten seconds when nothing points at it; while its lesson does, the card waits for the lesson.
TEST_F(GameplayHudTest, NewEnemyButtonHidesItselfTenSecondsLaterOrAfterItsLesson) {
  TutorialController* tutorial = Profile::Tutorial.Get();
  ASSERT_NE(tutorial, nullptr);
  hud_->SetNewEnemy("03");
  ASSERT_TRUE(tutorial->IsRunning(TutorialsIndex::ViewZombieInfo));
  // Three times the usual ten seconds, to show that the running lesson holds the timer off.
  Seconds(30);
  EXPECT_TRUE(hud_->newEnemy->ActiveSelf());
  EXPECT_TRUE(tutorial->IsRunning(TutorialsIndex::ViewZombieInfo)) << "no lesson ends by itself";
  ASSERT_TRUE(tutorial->CheckAndFinishTutorial(TutorialsIndex::ViewZombieInfo));
  Seconds(0.6f);
  EXPECT_FALSE(hud_->newEnemy->ActiveSelf());

  hud_->SetNewEnemy("05");  // the lesson is done
  // 9.9 s and then 10.1 s bracket the ten-second limit from both sides.
  Seconds(9.9f);
  EXPECT_TRUE(hud_->newEnemy->ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(hud_->newEnemy->ActiveSelf());
}

TEST_F(GameplayHudTest, UnitDeadFlashRunsForASecondThenSettles) {
  GameObject& holder = hud_->unitsDeadLabel->Object();
  auto* color = holder.GetComponent<TweenColor>();
  auto* scale = holder.GetComponent<TweenScale>();
  ASSERT_NE(color, nullptr);
  ASSERT_NE(scale, nullptr);
  // At rest both tweens are disabled, and they must be disabled again once the flash is over.
  EXPECT_FALSE(color->IsEnabled());
  EXPECT_FALSE(scale->IsEnabled());

  hud_->HightlightUnitDeadLabel();
  Seconds(0.1f);
  EXPECT_TRUE(color->IsPlaying());
  EXPECT_TRUE(scale->IsPlaying());
  EXPECT_NE(hud_->unitsDeadLabel->GetColor(), Color::White());
  EXPECT_GT(holder.LocalScale().x, 1);

  // Now 1.1 s since the flash began. Colour and scale must be back at their exact resting values,
  // not wherever the pulse happened to stop.
  Seconds(1);
  EXPECT_FALSE(color->IsEnabled());
  EXPECT_FALSE(scale->IsEnabled());
  EXPECT_EQ(hud_->unitsDeadLabel->GetColor(), Color::White());
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(holder.LocalScale(), (Vec2{1, 1}));
}

class PauseTest : public GameplayHudTest {
 protected:
  // The base must run first, since it creates the scene that the two seconds then play through.
  void SetUp() override {
    GameplayHudTest::SetUp();
    Seconds(2);  // past the level title
  }

  // The tap's two frames have already run when this returns, so the dialog is showing but has
  // barely begun to slide in. Tests wait 0.45 s before they tap its buttons.
  GameObject& Pause() {
    Tap("PauseButton");
    GameObject* dialog = OpenDialog("PauseGame");
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
};

TEST_F(PauseTest, PausingStopsGameTimeBeforeTheDialogSlidesIn) {
  GameObject& dialog = Pause();
  EXPECT_EQ(engine_->GetClock().TimeScale(), 0);
  EXPECT_GT(dialog.Position().y, AnchorPosition("Pos_Center").y + 1.5f) << "only starting to slide";
  // With a time scale of zero the game clock must not move at all, so it is compared exactly,
  // while the dialog's slide goes on in real time.
  const double gameTime = engine_->GetClock().Time();
  Seconds(0.45f);
  EXPECT_NEAR(dialog.Position().y, AnchorPosition("Pos_Center").y, 1e-4)
      << "it slides in real time";
  EXPECT_EQ(engine_->GetClock().Time(), gameTime);
}

TEST_F(PauseTest, ResumeRestoresFullSpeedOnceTheDialogHasGone) {
  // Held as a Ref, which turns empty when the object is destroyed; a plain reference could not be
  // tested after that.
  const Ref<GameObject> dialog = Pause().SelfRef();
  Seconds(0.45f);
  Tap("ResumeButton");
  // Together with the tap's two frames this is about 0.33 s after the tap, and the next wait
  // brings it to about 0.48 s. The slide-out has to end between the two.
  Seconds(0.3f);
  EXPECT_EQ(engine_->GetClock().TimeScale(), 0) << "still sliding out";
  Seconds(0.15f);
  EXPECT_EQ(engine_->GetClock().TimeScale(), 1);
  EXPECT_FALSE(dialog);
}

TEST_F(PauseTest, MenuStartsTheCurtainOnlyAfterTheDialogHasSlidOut) {
  const Ref<GameObject> dialog = Pause().SelfRef();
  Seconds(0.45f);
  Tap("MenuButton");
  Seconds(0.3f);
  EXPECT_FALSE(engine_->Find("Transition"));
  Seconds(0.15f);
  // Leaving differs from resuming: once the dialog has gone, the curtain appears and time stays
  // stopped.
  EXPECT_TRUE(engine_->Find("Transition"));
  EXPECT_FALSE(dialog);
  EXPECT_EQ(engine_->GetClock().TimeScale(), 0) << "the battle stays paused behind the curtain";
}

TEST_F(PauseTest, StatusLabelsSayOnOrOffAsTheSoundAndMusicSwitchesFlip) {
  // Music starts off and sound on, so a label or cross wired to the wrong switch shows up at once.
  Master::Audio->TurnOffBackgroundMusic();
  GameObject& dialog = Pause();
  engine_.Frames(1);
  // What a status label says, or "hidden" when it does not show.
  const auto status = [&](const char* name) -> std::string {
    const GameObject* label = Master::GetChildByName(&dialog, name);
    return label->ActiveInHierarchy() ? label->GetComponent<Label>()->text : "hidden";
  };
  // A cross marks a switch that is off. The button is found first because the cross has the same
  // name, "X", under both.
  const auto cross = [&](const char* button) {
    return Master::GetChildByName(Master::GetChildByName(&dialog, button), "X")->ActiveSelf();
  };
  EXPECT_EQ(status("StatusSoundLabel"), "On");
  EXPECT_EQ(status("StatusMusicLabel"), "Off");
  EXPECT_TRUE(cross("BGMusicButton"));
  Seconds(0.45f);

  Tap("BGMusicButton");
  EXPECT_TRUE(Master::Audio->isBackgroundMusicOn);
  EXPECT_EQ(status("StatusMusicLabel"), "On");
  EXPECT_FALSE(cross("BGMusicButton"));

  Tap("BGSoundButton");
  EXPECT_FALSE(Master::Audio->isSoundOn);
  EXPECT_EQ(status("StatusSoundLabel"), "Off");
  EXPECT_TRUE(cross("BGSoundButton"));
  EXPECT_EQ(status("StatusMusicLabel"), "On");
  // The two words differ in colour too, so the state reads at a glance.
  EXPECT_NE(Master::GetComponentOfChild<Label>(&dialog, "StatusSoundLabel")->GetColor(),
            Master::GetComponentOfChild<Label>(&dialog, "StatusMusicLabel")->GetColor());
}

TEST_F(PauseTest, ASecondTapWhileSlidingOutLeavesOnlyOnce) {
  Pause();
  Seconds(0.45f);
  Tap("MenuButton");
  // Lands two frames after the first tap, on the other button, while the dialog is still on its
  // way out.
  Tap("ReplayButton");
  Seconds(0.45f);
  int curtains = 0;
  // Counts the root objects by name, because Find returns a single object and could not reveal a
  // second curtain.
  for (const auto& root : engine_->Roots()) curtains += root->Name() == "Transition" ? 1 : 0;
  EXPECT_EQ(curtains, 1);
}

}  // namespace
}  // namespace lanehold
