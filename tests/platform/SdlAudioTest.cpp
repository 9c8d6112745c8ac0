/*
 * Plays short generated WAV files through the SDL audio back end and checks what it reports as
 * playing. The fixture writes the files to a scratch folder and loads them as clips through a
 * resource store. Each test chooses a driver through the environment before opening the audio,
 * since the choice is made on opening. Sounds end in wall time, so the tests poll or sleep instead
 * of stepping frames.
 */
#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudio.h"
#include "platform/data/ResourceStore.h"
#include "platform/time/Clock.h"
#include "support/SoundFiles.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// Runs on machines without a sound card: SDL's dummy driver mixes in real time to nowhere.
class SdlAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // Written with an extension but loaded without one. The lengths, 0.2 s and 0.3 s, are what the
    // waits below are measured against.
    folder_.Write("Audios/Sounds/snd_blip.wav", test::PcmWav(0.2, 22050));
    folder_.Write("Audios/Musics/bg_tune.wav", test::PcmWav(0.3, 22050));
  }

  ClipHandle Clip(const char* path) { return LoadAudioClip(resources_, path); }

  // Polls for up to two seconds of wall time.
  template <class Condition>
  static bool WithinTwoSeconds(Condition condition) {
    // The steady clock is not moved by changes to the system time, so the limit holds. The
    // condition is tested before the first sleep, and a result that is already true costs no wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  test::ScratchDir folder_;
  // Needs the folder's path, so it is declared after the folder.
  ResourceStore resources_{{folder_.Path()}};
  Clock clock_;
};

TEST_F(SdlAudioTest, PlaysOneShotsAndMusicOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto audio = OpenSdlAudio(clock_);
  // A null cast means that a real SDL output opened. The silent fallback ends the test here, as
  // the checks below are about SDL's mixing.
  ASSERT_EQ(dynamic_cast<SilentAudio*>(audio.get()), nullptr) << "the dummy driver did not open";
  const AudioSourceId effects = 1;
  const AudioSourceId music = 2;
  audio->SetSource(effects, 1, false);
  audio->SetSource(music, 0.5f, false);

  audio->PlayOneShot(effects, *Clip("Audios/Sounds/snd_blip"), 0.3f, false);
  audio->PlayMusic(music, *Clip("Audios/Musics/bg_tune"), true);
  // One-shots and music are tracked per source and per kind, so the music source reports no
  // one-shot.
  EXPECT_TRUE(audio->IsPlayingOneShot(effects));
  EXPECT_FALSE(audio->IsPlayingOneShot(music));
  EXPECT_TRUE(audio->IsPlayingMusic(music));
  EXPECT_EQ(audio->CurrentMusic(), "bg_tune");

  // Muting is a volume of 0: the sounds go on.
  audio->SetSource(music, 0.5f, true);
  EXPECT_TRUE(audio->IsPlayingMusic(music));
  // The 0.2 s sound must end by itself; two seconds leave room for a slow machine.
  EXPECT_TRUE(WithinTwoSeconds([&] { return !audio->IsPlayingOneShot(effects); }));
  EXPECT_TRUE(audio->IsPlayingMusic(music)) << "a looping piece stopped by itself";

  audio->PlayOneShot(effects, *Clip("Audios/Sounds/snd_blip"), 1, false);
  // Stopping takes effect at once, so the next check needs no polling.
  audio->StopOneShots(effects);
  EXPECT_FALSE(audio->IsPlayingOneShot(effects));
  // A looping one plays on beside the music until it is stopped.
  audio->PlayOneShot(effects, *Clip("Audios/Sounds/snd_blip"), 1, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // two and a half plays
  EXPECT_TRUE(audio->IsPlayingOneShot(effects));
  EXPECT_EQ(audio->CurrentMusic(), "bg_tune");
  audio->StopOneShots(effects);
  EXPECT_FALSE(audio->IsPlayingOneShot(effects));
  audio->StopMusic(effects);  // not the music's source: no effect
  EXPECT_EQ(audio->CurrentMusic(), "bg_tune");
  audio->StopMusic(music);
  EXPECT_EQ(audio->CurrentMusic(), "");
}

TEST_F(SdlAudioTest, AnUnusableDriverFallsBackToTheDummyOne) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  // Set up before opening, because the fallback is logged while the audio opens.
  const test::LogCapture log;
  auto audio = OpenSdlAudio(clock_);
  EXPECT_EQ(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
  EXPECT_TRUE(log.Contains("mixing to SDL's dummy output"));
  audio->SetSource(1, 1, false);
  audio->PlayOneShot(1, *Clip("Audios/Sounds/snd_blip"), 1, false);
  EXPECT_TRUE(audio->IsPlayingOneShot(1));
  // The variable belongs to the whole process; left set, the bad name would reach whatever opens
  // audio next.
  unsetenv("SDL_AUDIODRIVER");
}

TEST_F(SdlAudioTest, ManyOverlappingOneShotsFindChannels) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto audio = OpenSdlAudio(clock_);
  ASSERT_EQ(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
  // The clips last 0.2 s and are started back to back, so they overlap. Checking the last one
  // shows that the earlier sounds did not use up the channels.
  for (AudioSourceId source = 1; source <= 40; ++source) {
    audio->PlayOneShot(source, *Clip("Audios/Sounds/snd_blip"), 1, false);
  }
  EXPECT_TRUE(audio->IsPlayingOneShot(40)) << "the 40th sound found no channel";
}

}  // namespace
}  // namespace lanehold
