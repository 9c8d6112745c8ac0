#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "sound/Buffer.h"

namespace lanehold::sound {

// A complete RIFF/WAVE file: 16-bit PCM, one channel, kSampleRate. Samples outside [-1, 1] are
// clamped; values are rounded to the nearest step.
std::vector<std::uint8_t> EncodeWav(const Samples& samples);

// Writes EncodeWav's bytes, creating missing folders. Throws std::runtime_error naming the path
// when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Samples& samples);

}  // namespace lanehold::sound
