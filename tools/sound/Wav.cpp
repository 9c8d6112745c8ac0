/*
 * Encodes samples as a mono 16-bit WAV file in memory and writes it to disk. WriteWav prepares the
 * folder, lets EncodeWav build all the bytes through ByteWriter, and then writes them in one go.
 * Failures to create the folder or write are thrown as std::runtime_error with the path.
 */
#include "sound/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace lanehold::sound {
namespace {

constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
constexpr std::uint32_t kHeaderBytes = 44;

// Appends to a vector it does not own, low byte first as WAV requires, whatever the machine's byte
// order: U16(0x1234) adds 34 then 12 in hex.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  void Tag(std::string_view tag) {
    for (const char c : tag) bytes_.push_back(static_cast<std::uint8_t>(c));
  }
  void U16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value & 0xFFFF));
    U16(static_cast<std::uint16_t>(value >> 16));
  }

 private:
  std::vector<std::uint8_t>& bytes_;
};

std::int16_t ToPcm(float sample) {
  // Clamping comes before scaling, since a louder sample would not fit in 16 bits. The result
  // spans -32767 to 32767, and 0.5 becomes 16384.
  const float clamped = std::clamp(sample, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Samples& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  const std::uint16_t blockAlign = kChannels * kBitsPerSample / 8;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kHeaderBytes + dataBytes);
  ByteWriter out(bytes);
  out.Tag("RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes; with no samples it is 36.
  out.U32(kHeaderBytes - 8 + dataBytes);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(16);
  out.U16(1);  // integer PCM
  out.U16(kChannels);
  out.U32(kSampleRate);
  out.U32(kSampleRate * blockAlign);
  out.U16(blockAlign);
  out.U16(kBitsPerSample);
  out.Tag("data");
  out.U32(dataBytes);
  // The cast to unsigned keeps the bit pattern, so -1 is written as FFFF.
  for (const float sample : samples) out.U16(static_cast<std::uint16_t>(ToPcm(sample)));
  return bytes;
}

void WriteWav(const std::filesystem::path& path, const Samples& samples) {
  std::error_code error;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    throw std::runtime_error(path.parent_path().string() + ": cannot create folder (" +
                             error.message() + ")");
  }
  // Encoded before the file is opened, because opening truncates what was there.
  const std::vector<std::uint8_t> bytes = EncodeWav(samples);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Also catches a failed open: the stream is then already in a failed state and the write does
  // nothing.
  if (!file) throw std::runtime_error(path.string() + ": cannot write file");
}

}  // namespace lanehold::sound
