/*
 * Checks how long a sound clip is taken to be, how clips load by resource path, and what an
 * AudioSource makes the audio back end do. The first part builds WAV and Ogg files byte by byte,
 * writes them to a scratch directory and compares ReadClipSeconds with a length worked out by
 * hand, or expects a data error. The second part loads clips through an engine's resources. The
 * last part plays them on one source, steps the engine by frames and reads the result from the
 * SilentAudio back end, which keeps a list of voices in place of sound.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudio.h"
#include "platform/scene/Engine.h"
#include "support/SoundFiles.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::AppendLittleEndian;
using test::PcmWav;
using test::TestEngine;

// RIFF pieces for files the game's synthesiser never writes.
std::string Chunk(const std::string& id, const std::string& body) {
  // The size field counts the body alone, not the eight bytes before it nor the pad byte after it.
  // Chunk("LIST", "abc") states 3 and takes 12 bytes in all.
  std::string chunk = id;
  AppendLittleEndian(chunk, body.size(), 4);
  chunk += body;
  // RIFF chunks start at even offsets, so a body of odd length is followed by one byte that its
  // size leaves out. A reader that trusts the size alone would look for the next chunk one byte
  // too early.
  if (body.size() % 2) chunk.push_back('\0');
  return chunk;
}

// Makes the 16-byte format body of mono 16-bit PCM. A sample takes two bytes, so the sample rate
// is half the byte rate: Format(16000) describes 8000 samples a second. Format(0) gives the zero
// rate that the damage cases need.
std::string Format(std::uint64_t bytesPerSecond) {
  std::string body;
  AppendLittleEndian(body, 1, 2);
  AppendLittleEndian(body, 1, 2);
  AppendLittleEndian(body, bytesPerSecond / 2, 4);
  AppendLittleEndian(body, bytesPerSecond, 4);
  AppendLittleEndian(body, 2, 2);
  AppendLittleEndian(body, 16, 2);
  return Chunk("fmt ", body);
}

// Joins the chunks in the order given, so a case can put the data before the format. The outer
// size covers "WAVE" and the chunks; for an empty list it is 4.
std::string Riff(const std::vector<std::string>& chunks) {
  std::string inside = "WAVE";
  for (const auto& chunk : chunks) inside += chunk;
  std::string riff = "RIFF";
  AppendLittleEndian(riff, inside.size(), 4);
  return riff + inside;
}

// Makes a page that holds one packet in one segment. The granule is the running count of samples
// at the end of the page, which is what gives an Ogg file its length.
std::string OggPage(std::uint64_t granule, const std::string& packet) {
  std::string page = "OggS";
  page.push_back('\0');
  page.push_back('\2');
  AppendLittleEndian(page, granule, 8);
  AppendLittleEndian(page, 7, 4);  // stream serial number
  AppendLittleEndian(page, 0, 4);  // page sequence
  AppendLittleEndian(page, 0, 4);  // checksum, not read for the length
  page.push_back('\1');
  // The segment table has a single one-byte entry, so a packet must stay below 255 bytes. The
  // longest one built here, the identification packet, has 30.
  page.push_back(static_cast<char>(packet.size()));
  return page + packet;
}

// Builds three pages with granules 0, half the samples and all the samples. For 88200 samples at
// 44100 a second the last page gives 2.0 s, while a reader that stopped at the middle page would
// say 1.0 s.
std::string OggVorbis(std::uint64_t sampleRate, std::uint64_t samples) {
  std::string identification = "\x01vorbis";
  AppendLittleEndian(identification, 0, 4);
  identification.push_back('\2');
  AppendLittleEndian(identification, sampleRate, 4);
  identification += std::string(14, '\0');
  return OggPage(0, identification) + OggPage(samples / 2, "half") + OggPage(samples, "last");
}

struct LengthCase : test::Named {
  std::string bytes;
  double seconds;
};

class ClipLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(ClipLengthTest, ComesFromTheFileHeaders) {
  // The file is named without an extension, so its kind has to be told from its bytes.
  const test::ScratchDir folder;
  const auto file = folder.Write("clip", GetParam().bytes);
  EXPECT_NEAR(ReadClipSeconds(file), GetParam().seconds, 1e-9);
}

// Lengths follow from data bytes over byte rate. The odd chunk case has 16000 bytes at 16000 a
// second, so 1.0 s, and is reached only if the pad byte after "abc" is skipped. The cut short case
// states 1,000,000 bytes but holds 8000, which makes 0.5 s. Its size is given as a string of
// explicit length 4, because a plain literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, ClipLengthTest,
    testing::Values(LengthCase{"Mono8kHz", PcmWav(0.5), 0.5},
                    LengthCase{"Stereo22kHz", PcmWav(1, 22050, 2), 1},
                    LengthCase{"OddChunkBeforeTheData",
                               Riff({Format(16000), Chunk("LIST", "abc"),
                                     Chunk("data", std::string(16000, '\1'))}),
                               1.0},
                    // a header promising more than the file holds counts what is there
                    LengthCase{"CutShort",
                               Riff({Format(16000), "data" + std::string("\x40\x42\x0f\x00", 4) +
                                                        std::string(8000, '\1')}),
                               0.5},
                    LengthCase{"OggVorbis", OggVorbis(44100, 88200), 2.0}),
    test::CaseName());

struct DamageCase : test::Named {
  std::string bytes;
  const char* expected;
};

class DamagedClipTest : public testing::TestWithParam<DamageCase> {};

// The error must carry the path of the file as well as the expected text, so that a log line leads
// to the broken file.
TEST_P(DamagedClipTest, IsRejectedNamingTheFileAndWhatWasExpected) {
  const test::ScratchDir folder;
  const auto file = folder.Write("broken.wav", GetParam().bytes);
  EXPECT_TRUE(test::ThrowsDataError([&] { ReadClipSeconds(file); },
                                    {file.string(), 0, GetParam().expected}));
}

// Each case breaks one thing. A zero byte rate would leave nothing to divide by, "0123456789" is a
// format body of 10 bytes where 16 are needed, and the cut off format states 16 bytes but holds 3.
// That last chunk is appended after Riff({}), so the outer size of 4 does not count it.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedClipTest,
    testing::Values(
        DamageCase{"Empty", "", "expected a RIFF/WAVE or Ogg Vorbis"},
        DamageCase{"Text", "these are not the sounds you want",
                   "expected a RIFF/WAVE or Ogg Vorbis"},
        DamageCase{"NoData", Riff({Format(16000)}), "expected a data chunk"},
        DamageCase{"DataFirst", Riff({Chunk("data", "ab"), Format(16000)}),
                   "expected the format chunk before the data chunk"},
        DamageCase{"NoByteRate", Riff({Format(0), Chunk("data", "ab")}), "byte rate above 0"},
        DamageCase{"SmallFormat", Riff({Chunk("fmt ", "0123456789")}), "at least 16 bytes"},
        DamageCase{"FormatCutOff", Riff({}) + "fmt " + std::string("\x10\0\0\0", 4) + "abc",
                   "expected 16 more bytes"},
        DamageCase{"OggOfSomethingElse", OggPage(0, "not vorbis at all"),
                   "expected a Vorbis stream"}),
    test::CaseName());

class AudioClipLoadTest : public testing::Test {
 protected:
  TestEngine engine_;
};

// The path is given without ".wav", and the clip keeps it that way; its name is the part after the
// last slash.
TEST_F(AudioClipLoadTest, FindsAClipByResourcePathAndNamesItByItsLastPart) {
  engine_.WriteResource("Audios/Sounds/UnitShoots/snd_bang.wav", PcmWav(0.25));
  const ClipHandle clip = LoadAudioClip(engine_->Resources(), "Audios/Sounds/UnitShoots/snd_bang");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "snd_bang");
  EXPECT_EQ(clip->path, "Audios/Sounds/UnitShoots/snd_bang");
  EXPECT_DOUBLE_EQ(clip->seconds, 0.25);
}

TEST_F(AudioClipLoadTest, AMissingClipIsNothingAndSaysNothing) {
  // Capturing starts before the load, so a message written during it would be seen.
  const test::LogCapture log;
  EXPECT_FALSE(LoadAudioClip(engine_->Resources(), "Audios/Sounds/snd_none"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioClipLoadTest, ADamagedClipIsNothingAndIsReportedOnce) {
  // These twelve bytes look like the start of a WAV file but no chunk follows them.
  engine_.WriteResource("Audios/Sounds/snd_broken.wav", "RIFF....WAVE");
  const test::LogCapture log;
  EXPECT_FALSE(LoadAudioClip(engine_->Resources(), "Audios/Sounds/snd_broken"));
  // The second load must fail as quietly as the count below demands: two failures, one error line.
  // Otherwise a damaged sound that is asked for often would flood the log.
  EXPECT_FALSE(LoadAudioClip(engine_->Resources(), "Audios/Sounds/snd_broken"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("snd_broken.wav"));
}

// Gives each test a speaker object with one source and two clips, short (0.5 s) and long (3 s). At
// 60 frames a second the short one ends after 30 frames and the long one after 180.
class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.WriteResource("Audios/Sounds/short.wav", PcmWav(0.5));
    engine_.WriteResource("Audios/Sounds/long.wav", PcmWav(3));
    speaker_ = engine_->CreateObject("Speaker");
    source_ = speaker_->AddComponent<AudioSource>().RefAs<AudioSource>();
  }

  // Asks the engine for its back end on every call, so it stays right after SetAudio has replaced
  // it. The cast to a reference throws if the back end is of another type.
  SilentAudio& Recorder() { return dynamic_cast<SilentAudio&>(engine_->Audio()); }
  ClipHandle Clip(const std::string& name) {
    return LoadAudioClip(engine_->Resources(), "Audios/Sounds/" + name);
  }
  std::vector<std::string> Names(const std::vector<SilentAudio::Voice>& voices) const {
    std::vector<std::string> names;
    for (const auto& voice : voices) names.push_back(voice.clip.name);
    return names;
  }

  TestEngine engine_;
  Ref<GameObject> speaker_;
  Ref<AudioSource> source_;
};

TEST_F(AudioSourceTest, AOneShotRunsForItsLengthInRealTimeEvenWhilePaused) {
  // Time scale 0 halts game time, while frames still move real time on. A sound timed by game time
  // would play on past the checks below.
  engine_->GetClock().SetTimeScale(0);
  source_->PlayOneShot(Clip("short"));
  EXPECT_TRUE(source_->IsPlaying());
  engine_.Frames(29);  // 0.48 s
  EXPECT_TRUE(source_->IsPlaying());
  engine_.Frames(2);  // 0.52 s
  EXPECT_FALSE(source_->IsPlaying());
}

// The scale of a one-shot is kept with its voice and the volume with the source: 0.4 and 0.5 are
// read back apart, not as their product 0.2.
TEST_F(AudioSourceTest, OneShotsOverlapAtTheirScaleOfTheSourceVolume) {
  source_->SetVolume(0.5f);
  source_->PlayOneShot(Clip("long"), 0.4f);
  source_->PlayOneShot(Clip("short"));
  const auto playing = Recorder().Playing();
  EXPECT_EQ(Names(playing), (std::vector<std::string>{"long", "short"}));
  EXPECT_FLOAT_EQ(playing[0].volumeScale, 0.4f);
  EXPECT_FLOAT_EQ(Recorder().Volume(source_->Id()), 0.5f);
}

TEST_F(AudioSourceTest, MutingSilencesWithoutStopping) {
  source_->PlayOneShot(Clip("long"));
  source_->SetMute(true);
  // Half a second passes muted and the voice stays in the list. It is gone from Audible() only,
  // and comes back there once the mute is lifted.
  engine_.Frames(30);
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_TRUE(Recorder().Audible().empty());
  source_->SetMute(false);
  EXPECT_EQ(Names(Recorder().Audible()), std::vector<std::string>{"long"});
}

// Enabling the source again does not bring back the looping clip or anything asked for while it
// was disabled; only the sound requested afterwards is heard.
TEST_F(AudioSourceTest, DisablingCutsEverythingAndADisabledSourcePlaysNothing) {
  source_->SetClip(Clip("long"));
  source_->SetLoop(true);
  source_->Play();
  source_->PlayOneShot(Clip("long"));
  source_->SetEnabled(false);
  EXPECT_FALSE(source_->IsPlaying());
  source_->PlayOneShot(Clip("short"));
  source_->Play();
  EXPECT_FALSE(source_->IsPlaying());
  source_->SetEnabled(true);
  source_->PlayOneShot(Clip("short"));
  EXPECT_EQ(Names(Recorder().Playing()), std::vector<std::string>{"short"});
}

TEST_F(AudioSourceTest, TheMainClipLoopsUntilStoppedAndStopLeavesOneShots) {
  source_->SetClip(Clip("short"));
  source_->SetLoop(true);
  source_->Play();
  source_->PlayOneShot(Clip("long"));
  // One second is twice the length of the short clip, so without the loop it would have ended,
  // while the long one-shot still has two seconds to run.
  engine_.Frames(60);
  EXPECT_EQ(Recorder().CurrentMusic(), "short");
  source_->Stop();
  EXPECT_EQ(Recorder().CurrentMusic(), "");
  EXPECT_EQ(Names(Recorder().Playing()), std::vector<std::string>{"long"});
}

// A zombie's hum: its main clip loops on its own channels and leaves the music playing.
TEST_F(AudioSourceTest, TheMainClipOfASourceThatIsNotMusicLoopsBesideTheMusic) {
  engine_.WriteResource("Scenes/Hum.scene", R"(<Scene>
      <Object name="Hummer">
        <Component type="AudioSource" clip="Audios/Sounds/short" loop="true" music="false"/>
      </Object>
    </Scene>)");
  engine_->AddScene("Hum");
  AudioSource& hum = *engine_->Find("Hummer")->GetComponent<AudioSource>();
  source_->SetClip(Clip("long"));
  source_->Play();
  hum.Play();
  hum.Play();  // starts again, not twice over
  engine_.Frames(60);
  EXPECT_EQ(Recorder().CurrentMusic(), "long");
  // One "short" in the list shows that the second Play replaced the first voice. The order is part
  // of the check: the hum stands before the music although the music began first.
  EXPECT_EQ(Names(Recorder().Playing()), (std::vector<std::string>{"short", "long"}));
  hum.Stop();
  EXPECT_FALSE(hum.IsPlaying());
  EXPECT_EQ(Recorder().CurrentMusic(), "long");
}

// After 20 frames the clip is played again, and its start time must be the present. From there 31
// frames make 0.52 s, just over its length, so it ends without a Stop.
TEST_F(AudioSourceTest, PlayStartsAgainFromTheBeginningAndAnOnceClipEnds) {
  source_->SetClip(Clip("short"));
  source_->Play();
  engine_.Frames(20);
  source_->Play();
  EXPECT_DOUBLE_EQ(Recorder().Playing().at(0).startTime, engine_->GetClock().RealTime());
  engine_.Frames(31);
  EXPECT_FALSE(source_->IsPlaying());
}

// A null clip is allowed: setting it silences the old one, and Play then has nothing to start.
TEST_F(AudioSourceTest, ANewClipStopsWhatTheOldOnePlayed) {
  source_->SetClip(Clip("long"));
  source_->Play();
  source_->SetClip(nullptr);
  EXPECT_FALSE(source_->IsPlaying());
  source_->Play();
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsSounds) {
  source_->PlayOneShot(Clip("long"));
  engine_->DestroyImmediate(speaker_);
  EXPECT_TRUE(Recorder().Playing().empty());
}

TEST_F(AudioSourceTest, ANewBackEndHearsTheSourceStateWithItsNextSound) {
  source_->SetMute(true);
  source_->SetVolume(0.25f);
  // Passing null still leaves a SilentAudio in place, which Recorder() relies on. Mute and volume
  // were set before the change, so the source has to hand them over again with its next sound.
  engine_->SetAudio(nullptr);
  source_->PlayOneShot(Clip("short"));
  EXPECT_TRUE(Recorder().IsMuted(source_->Id()));
  EXPECT_FLOAT_EQ(Recorder().Volume(source_->Id()), 0.25f);
}

TEST_F(AudioSourceTest, ReadsItsFieldsFromAScene) {
  engine_.WriteResource("Scenes/Speakers.scene", R"(<Scene>
      <Object name="Radio">
        <Component type="AudioSource" clip="Audios/Sounds/short" loop="true" volume="0.5" mute="true"/>
      </Object>
    </Scene>)");
  engine_->AddScene("Speakers");
  const AudioSource& radio = *engine_->Find("Radio")->GetComponent<AudioSource>();
  ASSERT_TRUE(radio.Clip());
  EXPECT_EQ(radio.Clip()->name, "short");
  EXPECT_TRUE(radio.Loop());
  EXPECT_FLOAT_EQ(radio.Volume(), 0.5f);
  EXPECT_TRUE(radio.Mute());
  // Nothing has been played here, so the mute from the file must reach the back end when the
  // component is set up.
  EXPECT_TRUE(Recorder().IsMuted(radio.Id()));
}

}  // namespace
}  // namespace lanehold
