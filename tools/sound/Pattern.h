#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanehold::sound {

// One note of a pattern, measured in steps of the pattern's grid.
struct PatternNote {
  int step = 0;
  int steps = 1;
  int midiNote = 60;
  float velocity = 1.0f;
};

struct Pattern {
  std::vector<PatternNote> notes;
  int steps = 0;  // the pattern's whole length, rests included
};

// Melody text: whitespace-separated tokens, one per step; "|" marks a bar line and takes no step.
// A token is a note ("C4", "F#3", "Bb5"), notes sounding together ("C4+E4+G4"), "-" to hold the
// notes before it one step longer, or "." for a rest. Throws std::invalid_argument naming the
// token and its position.
Pattern ParseMelody(std::string_view text);

// Drum text: one character per step: 'X' accent, 'x' normal hit, 'o' ghost note, '.' rest;
// spaces and '|' are only for the eye. Throws std::invalid_argument on any other character.
Pattern ParseDrums(std::string_view text);

// Note number of a name such as "C4" (60), "F#3" or "Bb5"; throws std::invalid_argument.
int ParseNoteName(std::string_view name);

// The text written `times` times, separated by a space so tokens never run together.
std::string Repeat(std::string_view text, int times);

}  // namespace lanehold::sound
