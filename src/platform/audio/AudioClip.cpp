/*
 * Loads a sound clip's description and works out its length from the file's headers, without
 * decoding any sound. LoadAudioClip goes through the resource store, whose loader calls
 * ReadClipSeconds; that picks the WAV or the Ogg Vorbis calculation by the file's first bytes.
 * Both read through one ByteReader, which turns a short or malformed file into a DataError. The
 * loader catches that error, logs it and gives a null handle.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/base/DataError.h"
#include "platform/base/Log.h"
#include "platform/data/ResourceStore.h"

namespace lanehold {
namespace {

// Starts at the last byte, the most significant one: 44 AC 00 00 in hex gives 0xAC44, which is
// 44100. The result holds at most 8 bytes.
std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// Reads whole spans of a file by offset; a short read is a damaged file.
class ByteReader {
 public:
  // The size is taken before the stream is tested, so FileSize must not throw: a missing file then
  // ends in the DataError below.
  explicit ByteReader(const std::filesystem::path& file)
      : file_(file), in_(file, std::ios::binary), size_(FileSize(file)) {
    if (!in_) throw DataError(file_.string(), 0, "expected a readable sound file");
  }

  std::uint64_t Size() const { return size_; }

  // Gives exactly `count` bytes or throws, so callers can index the result without checking its
  // length again.
  std::vector<unsigned char> Read(std::uint64_t offset, std::uint64_t count) {
    std::vector<unsigned char> bytes(count);
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    if (!in_)
      Fail("expected " + std::to_string(count) + " more bytes at offset " + std::to_string(offset));
    return bytes;
  }

  [[noreturn]] void Fail(const std::string& expected) const {
    throw DataError(file_.string(), 0, expected);
  }

 private:
  static std::uint64_t FileSize(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
  }

  std::filesystem::path file_;
  std::ifstream in_;
  std::uint64_t size_;
};

// Bytes too short to hold the tag give false, so tiny files can be tested as well.
bool StartsWith(const std::vector<unsigned char>& bytes, std::size_t offset, std::string_view tag) {
  return bytes.size() >= offset + tag.size() &&
         std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// RIFF chunks after "WAVE": "fmt " gives the bytes per second, "data" the sample bytes (a data
// size past the end of the file counts only what is there).
double WavSeconds(ByteReader& reader) {
  std::uint64_t bytesPerSecond = 0;
  // Skips "RIFF", the 4-byte size and "WAVE". Each chunk then starts with a 4-byte tag and a
  // 4-byte size.
  std::uint64_t offset = 12;
  while (offset + 8 <= reader.Size()) {
    const auto header = reader.Read(offset, 8);
    const std::uint64_t size = LittleEndian(header.data() + 4, 4);
    offset += 8;
    if (StartsWith(header, 0, "fmt ")) {
      if (size < 16) reader.Fail("expected a format chunk of at least 16 bytes");
      // The byte rate sits 8 bytes into the chunk, after the format code, the channel count and
      // the sample rate.
      bytesPerSecond = LittleEndian(reader.Read(offset, 16).data() + 8, 4);
      if (bytesPerSecond == 0) reader.Fail("expected a byte rate above 0 in the format chunk");
    } else if (StartsWith(header, 0, "data")) {
      if (bytesPerSecond == 0) reader.Fail("expected the format chunk before the data chunk");
      // The loop condition keeps `offset` within the file, so the subtraction cannot wrap. At
      // 176400 bytes per second, 352800 bytes present make 2 seconds.
      const std::uint64_t present = std::min(size, reader.Size() - offset);
      return static_cast<double>(present) / static_cast<double>(bytesPerSecond);
    }
    // Chunks start at even offsets: one of 5 bytes is followed by a padding byte, so the step is
    // 6.
    offset += size + (size & 1);
  }
  reader.Fail("expected a data chunk in the WAV file");
}

// The Vorbis identification header in the first page gives the sample rate; the granule
// position of the last page counts the samples of the whole stream.
double OggVorbisSeconds(ByteReader& reader) {
  const auto head = reader.Read(0, std::min<std::uint64_t>(reader.Size(), 4096));
  constexpr std::string_view kIdentification = "\x01vorbis";
  const auto id =
      std::search(head.begin(), head.end(), kIdentification.begin(), kIdentification.end());
  const auto idOffset = static_cast<std::size_t>(id - head.begin());
  // The 16 bytes are the 7-byte mark, a 4-byte version, 1 byte of channels and the 4-byte sample
  // rate, which therefore starts at 12.
  if (id == head.end() || idOffset + 16 > head.size())
    reader.Fail("expected a Vorbis stream in the Ogg file");
  const std::uint64_t rate = LittleEndian(head.data() + idOffset + 12, 4);
  if (rate == 0) reader.Fail("expected a sample rate above 0 in the Vorbis header");

  // An Ogg page is at most 65307 bytes long, so a tail of this size reaches back to the start of
  // the last page.
  const std::uint64_t tailSize = std::min<std::uint64_t>(reader.Size(), 65536);
  const auto tail = reader.Read(reader.Size() - tailSize, tailSize);
  constexpr std::string_view kPage = "OggS";
  const auto last = std::find_end(tail.begin(), tail.end(), kPage.begin(), kPage.end());
  const auto pageOffset = static_cast<std::size_t>(last - tail.begin());
  if (last == tail.end() || pageOffset + 14 > tail.size()) reader.Fail("expected a last Ogg page");
  // The granule position follows the 4-byte mark, a version byte and a flags byte. With 441000
  // samples at a rate of 44100 the clip lasts 10 seconds.
  const std::uint64_t samples = LittleEndian(tail.data() + pageOffset + 6, 8);
  return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace

double ReadClipSeconds(const std::filesystem::path& file) {
  ByteReader reader(file);
  // Asks for no more than the file holds, so a file under 12 bytes gets the format message below
  // and not a short-read error.
  const auto magic = reader.Read(0, std::min<std::uint64_t>(reader.Size(), 12));
  if (StartsWith(magic, 0, "RIFF") && StartsWith(magic, 8, "WAVE")) return WavSeconds(reader);
  if (StartsWith(magic, 0, "OggS")) return OggVorbisSeconds(reader);
  reader.Fail("expected a RIFF/WAVE or Ogg Vorbis sound file");
}

ClipHandle LoadAudioClip(ResourceStore& resources, std::string_view path) {
  return resources.LoadCached<AudioClip>(
      "clip", path, {".wav", ".ogg"}, [path](const std::filesystem::path& file) -> ClipHandle {
        // Only DataError is turned into a null handle; other exceptions leave the loader.
        try {
          const std::string resourcePath(path);
          const auto slash = resourcePath.find_last_of('/');
          // The name is the part after the last slash: "Audio/click" gives "click", and a path
          // without a slash is its own name.
          const std::string name =
              slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
          return std::make_shared<const AudioClip>(
              AudioClip{resourcePath, name, file, ReadClipSeconds(file)});
        } catch (const DataError& error) {
          Log::Error(error.what());
          return nullptr;
        }
      });
}

}  // namespace lanehold
