/*
 * Tests the WAV encoder on its raw bytes, without a decoder. The helpers put little-endian numbers
 * together byte by byte, so the checks do not depend on the byte order of the machine. The tests
 * cover the header fields, the conversion of samples, and writing to disk, where the file must
 * match EncodeWav byte for byte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "sound/Wav.h"

namespace lanehold::sound {
namespace {

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // A byte is widened to int before a shift; the top byte is cast to unsigned first, because a
  // value of 0x80 or more shifted by 24 does not fit a signed 32-bit int.
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t U16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::int16_t SampleAt(const std::vector<std::uint8_t>& bytes, std::size_t index) {
  // The samples follow the 44-byte header at two bytes each, so index 3 is read at byte 50. The
  // cast turns the 16 bits back into a signed value.
  return static_cast<std::int16_t>(U16At(bytes, 44 + 2 * index));
}

std::string TagAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

TEST(Wav, HeaderDescribesMono16BitPcm) {
  const std::vector<std::uint8_t> bytes = EncodeWav(Samples(10, 0.0f));
  ASSERT_EQ(bytes.size(), 44u + 20u);
  EXPECT_EQ(TagAt(bytes, 0), "RIFF");
  // The RIFF size leaves out the tag and the size field itself, 8 bytes together: 64 - 8 = 56
  // here.
  EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(TagAt(bytes, 8), "WAVE");
  EXPECT_EQ(TagAt(bytes, 12), "fmt ");
  EXPECT_EQ(U32At(bytes, 16), 16u);
  EXPECT_EQ(U16At(bytes, 20), 1u);  // PCM
  EXPECT_EQ(U16At(bytes, 22), 1u);  // mono
  EXPECT_EQ(U32At(bytes, 24), static_cast<std::uint32_t>(kSampleRate));
  // Bytes per second: one channel of two bytes for each sample. The next field is the size of one
  // such frame.
  EXPECT_EQ(U32At(bytes, 28), static_cast<std::uint32_t>(kSampleRate * 2));
  EXPECT_EQ(U16At(bytes, 32), 2u);
  EXPECT_EQ(U16At(bytes, 34), 16u);
  EXPECT_EQ(TagAt(bytes, 36), "data");
  EXPECT_EQ(U32At(bytes, 40), 20u);
}

TEST(Wav, SamplesAreRoundedClampedLittleEndian) {
  // Both signs scale by 32767, so -1 gives -32767 and not -32768. 0.5 gives 16383.5, which rounds
  // to 16384, and -0.25 gives -8191.75, which rounds to -8192.
  const struct {
    float in;
    std::int16_t out;
  } cases[] = {{0.0f, 0},       {1.0f, 32767}, {-1.0f, -32767}, {0.5f, 16384},
               {-0.25f, -8192}, {3.0f, 32767}, {-7.0f, -32767}};
  Samples samples;
  for (const auto& c : cases) samples.push_back(c.in);
  const std::vector<std::uint8_t> bytes = EncodeWav(samples);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(SampleAt(bytes, i), cases[i].out) << "input " << cases[i].in;
  }
}

TEST(Wav, WriteCreatesFoldersAndReportsUnwritablePaths) {
  const auto root = std::filesystem::temp_directory_path() / "lanehold_sound_wav_test";
  // Folders left by an earlier run would hide whether WriteWav creates them itself.
  std::filesystem::remove_all(root);
  const auto path = root / "Audios" / "Sounds" / "x.wav";
  WriteWav(path, Samples(5, 0.1f));
  std::ifstream file(path, std::ios::binary);
  // The empty braces are the end-of-stream iterator, so the whole file is read and extra trailing
  // bytes would show in the comparison.
  const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(written, EncodeWav(Samples(5, 0.1f)));

  // A file where a folder must go cannot be written through.
  const auto blocked = root / "Audios" / "Sounds" / "x.wav" / "y.wav";
  try {
    WriteWav(blocked, Samples(1, 0.0f));
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("x.wav"), std::string::npos) << error.what();
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace lanehold::sound
