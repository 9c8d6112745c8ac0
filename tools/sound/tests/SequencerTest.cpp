#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "sound/MusicKit.h"
#include "sound/Sequencer.h"

namespace lanehold::sound {
namespace {

// A test instrument: a steady buzz at half the sample rate (which the loop's DC filter leaves
// alone) for the held time plus a fixed ring, so positions and lengths read off the output.
Instrument Box(double ringSeconds) {
  return [ringSeconds](const NoteEvent& note) {
    Samples buzz(SampleCount(note.heldSeconds + ringSeconds), note.velocity);
    for (std::size_t i = 1; i < buzz.size(); i += 2) buzz[i] = -buzz[i];
    return buzz;
  };
}

float LevelAt(const Samples& loop, double seconds) {
  return std::abs(loop[SampleCount(seconds)]);
}

Song OneBarSong(std::string pattern, double ringSeconds) {
  // 120 beats per minute, four beats: a two second loop with half-second steps.
  Song song{"test song", 120.0, 4, {}};
  song.parts.push_back(MelodyPart("box", Box(ringSeconds), pattern, 1, 0.5f));
  return song;
}

TEST(Sequencer, NotesLandOnTheirStepsForTheirLength) {
  const Samples loop = RenderLoop(OneBarSong(". C4 - .", 0.0));
  ASSERT_EQ(loop.size(), SampleCount(2.0));
  EXPECT_NEAR(LevelAt(loop, 0.25), 0.0f, 0.02f);
  EXPECT_NEAR(LevelAt(loop, 0.75), 0.5f, 0.02f);
  EXPECT_NEAR(LevelAt(loop, 1.25), 0.5f, 0.02f);
  EXPECT_NEAR(LevelAt(loop, 1.75), 0.0f, 0.02f);
}

TEST(Sequencer, RingingPastTheEndContinuesAtTheStart) {
  const Samples loop = RenderLoop(OneBarSong(". . . C4", 0.3));
  EXPECT_NEAR(LevelAt(loop, 1.75), 0.5f, 0.02f);
  EXPECT_NEAR(LevelAt(loop, 0.1), 0.5f, 0.02f);  // the ring, wrapped
  EXPECT_NEAR(LevelAt(loop, 0.5), 0.0f, 0.02f);
}

TEST(Sequencer, PatternThatDoesNotSpanTheLoopIsNamed) {
  try {
    RenderLoop(OneBarSong("C4 - -", 0.0));
    FAIL() << "expected an error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "test song, part box: pattern has 3 steps, the loop needs 4");
  }
}

TEST(Sequencer, EchoOfTheLastNoteWrapsIntoTheStart) {
  Song song = OneBarSong(". . . .", 0.0);
  song.parts[0] =
      WithEcho(MelodyPart(
                   "click", [](const NoteEvent&) { return Samples{1.0f}; }, ". . . C4", 1, 1.0f),
               1.0, 0.0f, 0.8f);
  const Samples loop = RenderLoop(song);
  // The note sounds 1.5 s in; its echo one beat (0.5 s) later is at the loop's start.
  float nearStart = 0.0f;
  for (std::size_t i = 0; i < 8; ++i) nearStart = std::max(nearStart, std::abs(loop[i]));
  EXPECT_GT(nearStart, 0.5f);
}

}  // namespace
}  // namespace lanehold::sound
