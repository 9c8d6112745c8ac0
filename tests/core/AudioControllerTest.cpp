/*
 * Runs the audio controller on a real engine whose sound output only records voices, so tests can
 * ask what was started, what is still playing and what could be heard. Most tests share one
 * fixture: it writes short sound files and a small scene, starts it and reaches the controller
 * through the global slot in Master. The difference between playing and audible carries the mute
 * tests, since a muted voice keeps running. Switches are followed from the controller to the
 * preferences, to the file on disk and through a restart. A final test uses the game's own startup
 * objects instead of the small scene.
 */
#include "core/AudioController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Master.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudio.h"
#include "platform/save/Preferences.h"
#include "platform/scene/Engine.h"
#include "support/SoundFiles.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::PcmWav;
using test::TestEngine;

// Lets frame counts read as time: this many frames are one second of the engine's clock.
constexpr int kFramesPerSecond = 60;

// Holds an engine with the audio scene already running, and short ways to the controller, its two
// sources and the recorder.
class AudioControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The lengths matter to the tests: the click is over after 0.2 s, while the long effect leaves
    // room to change something in the middle.
    engine_.WriteResource("Audios/Sounds/snd_click.wav", PcmWav(0.2));
    engine_.WriteResource("Audios/Sounds/snd_long.wav", PcmWav(2));
    engine_.WriteResource("Audios/Musics/bg_menu.wav", PcmWav(1));
    engine_.WriteResource("Audios/Musics/bg_gameplay_1.wav", PcmWav(1));
    // The order of the components is part of the test: the controller takes its two sources by
    // position, and the first, for music, is the one that loops.
    engine_.WriteResource("Scenes/AudioOnly.scene", R"(<Scene>
        <Object name="Audio">
          <Component type="AudioSource" loop="true"/>
          <Component type="AudioSource"/>
          <Component type="AudioController"/>
        </Object>
      </Scene>)");
    Start();
  }

  // A start of the game: the audio object, then its first frame.
  void Start() {
    engine_->AddScene("AudioOnly");
    engine_.Frames(1);
  }
  // A second start over the same data directory, so saved preferences carry over. The old
  // controller is gone afterwards; reach the new one through Audio() and keep no reference across
  // this call.
  void Restart() {
    engine_.Restart();
    Start();
  }

  // Looked up on each call, because the slot changes with a restart. It must be filled: a test
  // without a controller checks Master::Audio itself.
  AudioController& Audio() { return *Master::Audio; }
  // The cast throws std::bad_cast if the engine runs on another kind of output, which fails the
  // test at once.
  SilentAudio& Recorder() { return dynamic_cast<SilentAudio&>(engine_->Audio()); }
  AudioSource& Background() { return *Audio().audioSource_Background; }
  AudioSource& OneShot() { return *Audio().audioSource_OneShot; }

  static std::vector<std::string> Names(const std::vector<SilentAudio::Voice>& voices) {
    std::vector<std::string> names;
    for (const auto& voice : voices) names.push_back(voice.clip.name);
    return names;
  }
  // Leaves out muted voices, while Playing keeps them; a voice in the second list but not the
  // first is running silently.
  std::vector<std::string> Audible() { return Names(Recorder().Audible()); }
  std::vector<std::string> Playing() { return Names(Recorder().Playing()); }
  // Counts over all voices started so far, ended ones included, so a piece that begins again
  // counts twice.
  int MusicStarts() {
    int starts = 0;
    for (const auto& voice : Recorder().Started()) starts += voice.music ? 1 : 0;
    return starts;
  }

  // What the file on disk holds now, read as a new start of the game would.
  int StoredOnDisk(std::string_view key) {
    // A separate object that loads the file itself, so a value held only in the engine's memory
    // does not show. The default of -99 tells a missing key from a stored 0 or 1.
    Preferences onDisk(engine_.DataDirectory() / "preferences.xml");
    onDisk.Load();
    return onDisk.GetInt(key, -99);
  }

  TestEngine engine_;
};

TEST_F(AudioControllerTest, TakesTheFirstSourceForMusicAndTheSecondForEffects) {
  const auto& components = engine_->Find("Audio")->Components();
  EXPECT_EQ(&Background(), components[0].get());
  EXPECT_EQ(&OneShot(), components[1].get());
}

TEST_F(AudioControllerTest, AFreshProfileHasBothSwitchesOnAndNothingMuted) {
  EXPECT_TRUE(Audio().isSoundOn);
  EXPECT_TRUE(Audio().isBackgroundMusicOn);
  EXPECT_FALSE(Background().Mute());
  EXPECT_FALSE(OneShot().Mute());
}

TEST_F(AudioControllerTest,
       SoundOffStillStartsTheEffectAndTurningItOnWithinItsLengthMakesTheRestAudible) {
  Audio().TurnOffSound();
  // Gives the switch a frame to reach the source before the effect starts.
  engine_.Frames(1);
  Audio().PlaySound("snd_long");
  EXPECT_EQ(Playing(), std::vector<std::string>{"snd_long"});
  EXPECT_TRUE(Audible().empty());

  engine_.Frames(kFramesPerSecond);
  Audio().TurnOnSound();
  engine_.Frames(1);
  EXPECT_EQ(Audible(), std::vector<std::string>{"snd_long"});
  // One second, one frame and one more second make 121 frames, just past the two seconds of the
  // effect. It ends on time because it ran on while muted.
  engine_.Frames(kFramesPerSecond);
  EXPECT_TRUE(Playing().empty()) << "the effect ran past its two seconds";
}

TEST_F(AudioControllerTest, TheMusicSwitchMutesAPiecePlayingWithinAFrameWithoutRestartingIt) {
  Audio().PlayBackgroundMusic("bg_menu", 1, false);
  Audio().ToggleBackgroundMusic();
  engine_.Frames(1);
  EXPECT_EQ(Playing(), std::vector<std::string>{"bg_menu"});
  EXPECT_TRUE(Audible().empty());
  Audio().ToggleBackgroundMusic();
  engine_.Frames(1);
  EXPECT_EQ(Audible(), std::vector<std::string>{"bg_menu"});
  // Still the first start: the piece went on unheard and was not begun again when the switch came
  // back on.
  EXPECT_EQ(MusicStarts(), 1);
}

// One second request for music while bg_menu is, or has just been, playing. expectRestart says
// whether it must begin a new voice.
struct MusicRequestCase : test::Named {
  const char* second;
  bool startAgainIfPlaying;
  bool stoppedBetween;
  bool expectRestart;
};

class MusicRequestTest : public AudioControllerTest,
                         public testing::WithParamInterface<MusicRequestCase> {};

TEST_P(MusicRequestTest, RestartsOnlyForAnotherPieceARestartOrSilence) {
  const auto& c = GetParam();
  Audio().PlayBackgroundMusic("bg_menu", 1, false);
  const double firstStart = Recorder().Started().back().startTime;
  // Half a second apart, so a new start has a different time from the first and the two cannot be
  // mistaken.
  engine_.Frames(kFramesPerSecond / 2);
  if (c.stoppedBetween) Audio().StopBackgroundMusic();
  Audio().PlayBackgroundMusic(c.second, 1, c.startAgainIfPlaying);

  EXPECT_EQ(Recorder().CurrentMusic(), c.second);
  EXPECT_EQ(MusicStarts(), c.expectRestart ? 2 : 1);
  const double startedAt = Recorder().Started().back().startTime;
  // No frame runs between the request and this check, so a new voice must carry exactly the
  // current time; otherwise the last voice is still the first one.
  EXPECT_DOUBLE_EQ(startedAt, c.expectRestart ? engine_->GetClock().RealTime() : firstStart);
}

// The last case differs from the first only by the stop in between: a stopped piece starts again
// even without being asked to restart.
INSTANTIATE_TEST_SUITE_P(
    Requests, MusicRequestTest,
    testing::Values(MusicRequestCase{"SamePieceGoesOn", "bg_menu", false, false, false},
                    MusicRequestCase{"SamePieceAskedToRestart", "bg_menu", true, false, true},
                    MusicRequestCase{"AnotherPieceSwitchesAtOnce", "bg_gameplay_1", false, false,
                                     true},
                    MusicRequestCase{"SamePieceAfterAStop", "bg_menu", false, true, true}),
    test::CaseName());

// Member pointers let one test body serve both switches. The two results after the restart cover
// both, so a switch that also changed the other, or saved under its key, would be noticed.
struct SwitchCase : test::Named {
  std::string_view key;
  void (AudioController::*toggle)();
  bool AudioController::*flag;
  bool soundAfterRestart;
  bool musicAfterRestart;
};

class SwitchTest : public AudioControllerTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, IsSavedToDiskAtOnceAndReadOnTheNextStart) {
  const auto& c = GetParam();
  (Audio().*c.toggle)();
  EXPECT_FALSE(Audio().*c.flag);
  EXPECT_EQ(engine_->Prefs().GetInt(c.key), 0);
  // Read before the restart, so a save made only when the game closes would not be enough.
  EXPECT_EQ(StoredOnDisk(c.key), 0) << "the switch was not saved at once";

  Restart();
  EXPECT_EQ(Audio().isSoundOn, c.soundAfterRestart);
  EXPECT_EQ(Audio().isBackgroundMusicOn, c.musicAfterRestart);
  // Start has run a frame by now, so the stored setting must have reached the sources as well as
  // the flags.
  EXPECT_EQ(OneShot().Mute(), !c.soundAfterRestart);
  EXPECT_EQ(Background().Mute(), !c.musicAfterRestart);

  (Audio().*c.toggle)();
  EXPECT_TRUE(Audio().*c.flag);
  EXPECT_EQ(StoredOnDisk(c.key), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchTest,
    testing::Values(SwitchCase{"Sound", "isSoundOn", &AudioController::ToggleSound,
                               &AudioController::isSoundOn, false, true},
                    SwitchCase{"Music", "isBackgroundMusicOn",
                               &AudioController::ToggleBackgroundMusic,
                               &AudioController::isBackgroundMusicOn, true, false}),
    test::CaseName());

// A raw number in the preferences and how both switches must read it.
struct StoredSwitchCase : test::Named {
  int stored;
  bool on;
};

class StoredSwitchTest : public AudioControllerTest,
                         public testing::WithParamInterface<StoredSwitchCase> {};

TEST_P(StoredSwitchTest, OnlyOneMeansOn) {
  engine_->Prefs().SetInt("isSoundOn", GetParam().stored);
  engine_->Prefs().SetInt("isBackgroundMusicOn", GetParam().stored);
  // Called directly, because the running controller took its settings before these numbers were
  // stored.
  Audio().ReadSetting();
  EXPECT_EQ(Audio().isSoundOn, GetParam().on);
  EXPECT_EQ(Audio().isBackgroundMusicOn, GetParam().on);
}

// Two and minus one are the telling cases: a plain test for non-zero would take them as on.
INSTANTIATE_TEST_SUITE_P(Values, StoredSwitchTest,
                         testing::Values(StoredSwitchCase{"StoredOne", 1, true},
                                         StoredSwitchCase{"StoredZero", 0, false},
                                         StoredSwitchCase{"StoredTwo", 2, false},
                                         StoredSwitchCase{"StoredMinusOne", -1, false}),
                         test::CaseName());

TEST_F(AudioControllerTest, StopSoundCutsALongEffectAndTheNextPlaysNormally) {
  Audio().PlaySound("snd_long");
  Audio().PlaySound("snd_click");
  // 0.1 s in, both effects are still running, so the stop has two voices to end.
  engine_.Frames(6);
  Audio().StopSound();
  EXPECT_FALSE(OneShot().IsPlaying());
  // The source stays enabled; the next effect needs no step to bring it back.
  EXPECT_TRUE(OneShot().IsEnabled());

  Audio().PlaySound("snd_click");
  EXPECT_EQ(Audible(), std::vector<std::string>{"snd_click"});
  // 15 frames are 0.25 s, past the click's 0.2 s. The long effect would still have more than a
  // second to go, so silence also shows that it did not come back.
  engine_.Frames(kFramesPerSecond / 4);
  EXPECT_FALSE(OneShot().IsPlaying()) << "the click ran past its length";
}

TEST_F(AudioControllerTest, StopSoundLeavesTheMusicPlaying) {
  Audio().PlayBackgroundMusic("bg_menu", 1, false);
  Audio().PlaySound("snd_long");
  Audio().StopSound();
  EXPECT_EQ(Playing(), std::vector<std::string>{"bg_menu"});
}

TEST_F(AudioControllerTest, AMissingEffectIsIgnoredSilently) {
  const test::ScratchDir logFolder;
  // The event log is opened so that its staying empty means something: a missing effect leaves no
  // voice, no message and no event.
  engine_->Events().Open(logFolder.Path() / "events.jsonl");
  const test::LogCapture log;
  Audio().PlaySound("snd_noSuchSound");
  EXPECT_TRUE(Recorder().Started().empty());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(test::ReadFile(logFolder.Path() / "events.jsonl"), "");
}

TEST_F(AudioControllerTest, AMissingPieceLeavesSilence) {
  Audio().PlayBackgroundMusic("bg_menu", 1, false);
  const test::LogCapture log;
  Audio().PlayBackgroundMusic("bg_noSuchPiece", 1, false);
  // The earlier piece must not play on under the failed request: the clip is cleared too, not just
  // stopped.
  EXPECT_FALSE(Background().Clip());
  EXPECT_EQ(Recorder().CurrentMusic(), "");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioControllerTest, AVolumeOfMinusOneMeansTheControllersVolume) {
  Audio().volumne = 0.6f;
  // No volume given, so the controller's 0.6 applies; the 0.25 of the next call is used as it is
  // and not multiplied by it.
  Audio().PlaySound("snd_click");
  Audio().PlaySound("snd_click", 0.25f);
  Audio().PlayBackgroundMusic("bg_menu", AudioController::kDefaultVolume, true);
  EXPECT_FLOAT_EQ(Recorder().Started()[0].volumeScale, 0.6f);
  EXPECT_FLOAT_EQ(Recorder().Started()[1].volumeScale, 0.25f);
  EXPECT_FLOAT_EQ(Background().Volume(), 0.6f);
  // There is no such piece, yet the volume of the source is still set from the request.
  Audio().PlayBackgroundMusic("bg_ending_missing_is_fine", 0.7f, true);
  EXPECT_FLOAT_EQ(Background().Volume(), 0.7f);
}

TEST_F(AudioControllerTest, TheButtonClickPlaysSndClickAtThreeTenthsAndIsLogged) {
  const test::ScratchDir logFolder;
  engine_->Events().Open(logFolder.Path() / "events.jsonl");
  Master::PlaySoundButtonClick();
  Audio().PlayBackgroundMusic("bg_menu", 1, false);

  ASSERT_EQ(Names(Recorder().Started()), (std::vector<std::string>{"snd_click", "bg_menu"}));
  EXPECT_FLOAT_EQ(Recorder().Started()[0].volumeScale, 0.3f);
  // The click goes through the source for effects, so starting music right after it does not cut
  // it off.
  EXPECT_EQ(Recorder().Started()[0].source, OneShot().Id());
  const std::string events = test::ReadFile(logFolder.Path() / "events.jsonl");
  // The closing brace is part of the match: the volume is the last field and is written as 0.3,
  // without the extra digits of a float. The music event below ends after its name and carries no
  // volume.
  EXPECT_NE(events.find(R"("event": "sound", "name": "snd_click", "volume": 0.3})"),
            std::string::npos)
      << events;
  EXPECT_NE(events.find(R"("event": "music", "name": "bg_menu"})"), std::string::npos) << events;
}

TEST_F(AudioControllerTest, TheButtonClickWithoutAControllerDoesNothing) {
  // Restarts the engine without adding the audio scene, which leaves the slot empty.
  engine_.Restart();
  ASSERT_FALSE(Master::Audio);
  Master::PlaySoundButtonClick();
  EXPECT_TRUE(Recorder().Started().empty());
}

TEST_F(AudioControllerTest, TheFirstLiveControllerKeepsTheSlot) {
  // Kept to tell the first controller from the later ones, which come from the same scene and look
  // alike.
  const Ref<AudioController> first = Master::Audio;
  engine_->AddScene("AudioOnly");
  EXPECT_TRUE(Master::Audio == first);
  // Destroyed at once and not at the end of a frame, so the slot is free for another controller
  // before the next scene is added.
  engine_->DestroyImmediate(first->Object().SelfRef());
  engine_->AddScene("AudioOnly");
  EXPECT_TRUE(Master::Audio);
  EXPECT_FALSE(Master::Audio == first);
}

TEST_F(AudioControllerTest, AnObjectWithOneSourceIsReportedByName) {
  engine_.WriteResource("Scenes/OneSource.scene", R"(<Scene>
      <Object name="HalfAudio">
        <Component type="AudioSource"/>
        <Component type="AudioController"/>
      </Object>
    </Scene>)");
  // Capturing starts here, so the single error counted below can only come from adding this scene.
  const test::LogCapture log;
  engine_->AddScene("OneSource");
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(
      log.Contains("AudioController on \"HalfAudio\": expected two AudioSource components"));
}

// A bare engine without the small audio scene: a controller from that scene would already hold the
// slot, and the startup object's would not get it.
class StartupAudioTest : public testing::Test {
 protected:
  TestEngine engine_;
};

TEST_F(StartupAudioTest, TheStartupAudioObjectKeepsTheMenuMusicPlayingAcrossAScene) {
  engine_.WriteResource("Audios/Musics/bg_menu.wav", PcmWav(1));
  engine_.WriteResource("Scenes/Quiet.scene", "<Scene/>");
  engine_.AddStartupObjects();
  ASSERT_TRUE(Master::Audio);
  AudioController& audio = *Master::Audio;
  EXPECT_TRUE(audio.Object().IsPersistent());
  EXPECT_TRUE(audio.audioSource_Background->Loop());

  audio.PlayBackgroundMusic("bg_menu", 1, false);
  // The startup object is persistent, so it outlives the change of scene and its source keeps
  // playing.
  engine_->LoadScene("Quiet");
  engine_.Frames(2);
  ASSERT_TRUE(Master::Audio);
  // Asks again for the same piece without a restart, as a new scene might. A single voice in the
  // whole record shows that the music neither stopped nor began anew.
  Master::Audio->PlayBackgroundMusic("bg_menu", 1, false);
  const auto& recorder = dynamic_cast<SilentAudio&>(engine_->Audio());
  EXPECT_EQ(recorder.CurrentMusic(), "bg_menu");
  EXPECT_EQ(recorder.Started().size(), 1u);
}

}  // namespace
}  // namespace lanehold
