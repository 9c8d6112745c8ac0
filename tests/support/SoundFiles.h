#pragma once

#include <cstdint>
#include <string>

namespace lanehold::test {

// Appends an unsigned little-endian number of `bytes` bytes.
inline void AppendLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The bytes of a silent 16-bit PCM WAV file of the given length, laid out as the game's own
// sound files are.
inline std::string PcmWav(double seconds, int sampleRate = 8000, int channels = 1) {
  const auto frames = static_cast<std::uint64_t>(seconds * sampleRate + 0.5);
  const std::uint64_t blockAlign = 2 * static_cast<std::uint64_t>(channels);
  const std::uint64_t dataBytes = frames * blockAlign;
  std::string wav = "RIFF";
  AppendLittleEndian(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, 16, 4);
  AppendLittleEndian(wav, 1, 2);
  AppendLittleEndian(wav, static_cast<std::uint64_t>(channels), 2);
  AppendLittleEndian(wav, static_cast<std::uint64_t>(sampleRate), 4);
  AppendLittleEndian(wav, static_cast<std::uint64_t>(sampleRate) * blockAlign, 4);
  AppendLittleEndian(wav, blockAlign, 2);
  AppendLittleEndian(wav, 16, 2);
  wav += "data";
  AppendLittleEndian(wav, dataBytes, 4);
  wav.append(dataBytes, '\0');
  return wav;
}

}  // namespace lanehold::test
