#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sound/Buffer.h"
#include "sound/Pattern.h"

namespace lanehold::sound {

// What an instrument is asked to play: a pitch held for a time, at a loudness.
struct NoteEvent {
  double heldSeconds = 0.0;
  double frequency = 440.0;
  float velocity = 1.0f;
};

// Renders one note from its start, release and ring included.
using Instrument = std::function<Samples(const NoteEvent&)>;

// One line of a piece: an instrument playing a pattern on a grid of stepsPerBeat steps.
struct Part {
  std::string name;
  Instrument instrument;
  Pattern pattern;
  int stepsPerBeat = 4;
  float gain = 1.0f;
  // A tempo-synced echo on this part alone; echoMix 0 leaves it dry.
  float echoMix = 0.0f;
  double echoBeats = 0.75;
  float echoFeedback = 0.3f;
};

struct Song {
  std::string name;
  double beatsPerMinute = 120.0;
  int beats = 64;  // the loop's length
  std::vector<Part> parts;
};

double LoopSeconds(const Song& song);

// Renders the song as one seamless loop: notes ringing past the end, and echoes, continue at the
// start, exactly as they would when the loop repeats. Throws std::invalid_argument when a part's
// pattern does not span the loop.
Samples RenderLoop(const Song& song);

}  // namespace lanehold::sound
