#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sound/Buffer.h"

namespace lanehold::sound {

enum class SoundKind { Effect, Music };

struct SoundEntry {
  std::string path;  // relative to the resource root, without ".wav"
  SoundKind kind;
  std::function<Samples()> make;
};

// Every sound the game plays, under the names the game asks for.
std::vector<SoundEntry> Catalogue();

// Renders an entry ready to write: effects are trimmed of silent tails and faded at both ends,
// music keeps its exact loop length; both are normalised to -1 dBFS, and an effect whose
// average level would then pass -11 dBFS is turned down to it.
Samples Render(const SoundEntry& entry);

// Cuts the tail that stays below thresholdDb under the peak.
void TrimSilentTail(Samples& samples, float thresholdDb);

}  // namespace lanehold::sound
