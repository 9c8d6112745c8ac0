/*
 * Tests the text notation that music is written in: note names, melody lines and drum lines become
 * notes with a step, a length and a pitch or velocity. Bad input must throw, and for melodies the
 * message must quote the token and its step. The last test sends the lines built by the MusicKit
 * helpers through ParseMelody, so builders and parser have to agree on the notation.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "sound/MusicKit.h"
#include "sound/Pattern.h"

namespace lanehold::sound {
namespace {

TEST(Pattern, NoteNames) {
  // C4 is 60 and an accidental moves the number by one without changing the octave digit, so Cb4
  // is 59. G#9 gives 128, one past MIDI's top note, which shows that the parser sets no limit
  // there.
  const struct {
    const char* name;
    int midi;
  } cases[] = {{"C4", 60},  {"A4", 69}, {"F#3", 54}, {"Bb5", 82},
               {"Cb4", 59}, {"B1", 35}, {"G#9", 128}};
  for (const auto& c : cases) EXPECT_EQ(ParseNoteName(c.name), c.midi) << c.name;
  // A name is one capital letter from A to G, at most one accidental and a single octave digit;
  // these cases each break one of those rules.
  for (const char* bad : {"", "C", "H4", "C#", "C44", "c4", "C#b4", "4C"}) {
    EXPECT_THROW(ParseNoteName(bad), std::invalid_argument) << bad;
  }
}

TEST(Pattern, HoldsRestsChordsAndBarLines) {
  // The bar line takes no step. The chord at step 3 is held over the bar by two dashes, so both of
  // its notes last 3 steps, and the rests add steps but no notes.
  const Pattern pattern = ParseMelody("C4 - . E4+G4 | - - A4 .");
  EXPECT_EQ(pattern.steps, 8);
  ASSERT_EQ(pattern.notes.size(), 4u);
  const struct {
    int step;
    int steps;
    int midi;
  } expected[] = {{0, 2, 60}, {3, 3, 64}, {3, 3, 67}, {6, 1, 69}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(pattern.notes[i].step, expected[i].step) << i;
    EXPECT_EQ(pattern.notes[i].steps, expected[i].steps) << i;
    EXPECT_EQ(pattern.notes[i].midiNote, expected[i].midi) << i;
  }
}

TEST(Pattern, MelodyErrorsNameTokenAndStep) {
  // Steps are counted from zero, and a bad note inside a chord is reported with the whole chord
  // token. A hold needs a sounding note, so one that follows a rest is an error too.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {{"C4 . - D4", "hold without a note before it \"-\" at step 2"},
               {"- C4", "hold without a note before it \"-\" at step 0"},
               {"C4 D4 X9", "bad note \"X9\" at step 2"},
               {"C4 E4+Q4", "bad note \"E4+Q4\" at step 1"},
               {"C4+ D4", "bad note \"C4+\" at step 0"}};
  for (const auto& c : cases) {
    // A missing exception is recorded with ADD_FAILURE, which does not leave the test, so the
    // remaining cases still run.
    try {
      ParseMelody(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(Pattern, DrumVelocitiesAndErrors) {
  // X, x and o run from loud to soft and dots are rests, so the three hits fall on steps 0, 2 and
  // 4.
  const Pattern pattern = ParseDrums("X.x. | o...");
  EXPECT_EQ(pattern.steps, 8);
  ASSERT_EQ(pattern.notes.size(), 3u);
  EXPECT_EQ(pattern.notes[1].step, 2);
  EXPECT_GT(pattern.notes[0].velocity, pattern.notes[1].velocity);
  EXPECT_GT(pattern.notes[1].velocity, pattern.notes[2].velocity);
  EXPECT_THROW(ParseDrums("x..y"), std::invalid_argument);
}

TEST(MusicKit, ChordLinesFollowTheProgression) {
  const Harmony chords[] = {{"A3+C4+E4", "A2", "E3", "A3", "A4 C5 E5 A5"},
                            {"F3+A3+C4", "F2", "C3", "F3", "F4 A4 C5 F5"}};
  // The pattern is played once per chord, giving 2 * 4 steps with one rest in each half. Notes 3
  // to 5 therefore belong to the second chord: F2, C3 and F3.
  const Pattern bass = ParseMelody(BassLine(chords, "R . V O"));
  ASSERT_EQ(bass.steps, 8);
  ASSERT_EQ(bass.notes.size(), 6u);
  EXPECT_EQ(bass.notes[0].midiNote, ParseNoteName("A2"));
  EXPECT_EQ(bass.notes[4].midiNote, ParseNoteName("C3"));
  EXPECT_EQ(bass.notes[5].midiNote, ParseNoteName("F3"));

  // The letters a to d pick from the chord's last four notes. Six steps per chord put d of the
  // first chord at index 3 and d of the second at index 9.
  const Pattern arpeggio = ParseMelody(ArpeggioLine(chords, "a b c d c b"));
  ASSERT_EQ(arpeggio.steps, 12);
  EXPECT_EQ(arpeggio.notes[3].midiNote, ParseNoteName("A5"));
  EXPECT_EQ(arpeggio.notes[9].midiNote, ParseNoteName("F5"));

  // Each chord sounds its three notes together for four steps, so index 3 is the first note of the
  // second chord.
  const Pattern pad = ParseMelody(PadLine(chords, 4));
  ASSERT_EQ(pad.notes.size(), 6u);
  EXPECT_EQ(pad.notes[3].step, 4);
  EXPECT_EQ(pad.notes[3].steps, 4);
}

}  // namespace
}  // namespace lanehold::sound
