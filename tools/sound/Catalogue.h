#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sound/Buffer.h"

namespace lanehold::sound {

// A loop is an effect that repeats for as long as it plays, so it keeps its exact length.
enum class SoundKind { Effect, Loop, Music };

struct SoundEntry {
  std::string path;  // relative to the resource root, without ".wav"
  SoundKind kind;
  std::function<Samples()> make;
};

// Every sound the game plays, under the names the game asks for.
std::vector<SoundEntry> Catalogue();

// Renders an entry ready to write: effects are trimmed of silent tails and faded at both ends,
// loops and music keep their exact length; all are normalised to -1 dBFS, and an effect or loop
// whose average level would then pass -11 dBFS is turned down to it.
Samples Render(const SoundEntry& entry);

// Cuts the tail that stays below thresholdDb under the peak.
void TrimSilentTail(Samples& samples, float thresholdDb);

}  // namespace lanehold::sound
