/*
 * Finds the size a picture declares without decoding its pixels: an SVG from its root element's
 * attributes, a PNG from its first 24 bytes. Both routes end in the same check, so a returned size
 * has two finite sides above zero.
 */
#include "platform/sdl/ImageSize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/base/TextParsing.h"

namespace lanehold {

namespace {

// Writing the test as !(value > 0) also turns away NaN, which a test for <= 0 would let through.
std::optional<Extent> Positive(std::optional<float> width, std::optional<float> height) {
  if (!width || !height || !(*width > 0) || !(*height > 0)) return std::nullopt;
  if (!std::isfinite(*width) || !std::isfinite(*height)) return std::nullopt;
  return Extent{*width, *height};
}

// Only a "px" ending is removed; text with another unit reaches ParseFloat with that unit still on
// it.
std::optional<float> PixelLength(std::string_view text) {
  text = Trim(text);
  if (text.ends_with("px")) text.remove_suffix(2);
  return ParseFloat(text);
}

// "min-x min-y width height", separated by spaces or commas.
std::optional<Extent> ViewBoxSize(std::string text) {
  std::replace(text.begin(), text.end(), ',', ' ');
  std::vector<float> numbers;
  for (const std::string& part : SplitList(text, ' ')) {
    // A comma followed by a space has become two spaces, which can leave an empty part between
    // numbers.
    if (Trim(part).empty()) continue;
    const auto number = ParseFloat(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  // "0 0 24 16" gives 24 by 16; the origin must be present but is not used.
  if (numbers.size() != 4) return std::nullopt;
  return Positive(numbers[2], numbers[3]);
}

// The casts come before the shifts so that a high first byte cannot reach the sign bit of an int.
// Bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian(const std::array<unsigned char, 24>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) << 24 |
         static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

}  // namespace

std::optional<Extent> DeclaredSvgSize(std::string_view svg) {
  pugi::xml_document document;
  if (!document.load_buffer(svg.data(), svg.size())) return std::nullopt;
  const pugi::xml_node root = document.document_element();
  // Width and height count only as a pair: if either is unusable, the view box supplies both.
  if (auto size = Positive(PixelLength(root.attribute("width").value()),
                           PixelLength(root.attribute("height").value()))) {
    return size;
  }
  return ViewBoxSize(root.attribute("viewBox").value());
}

std::optional<Extent> DeclaredPngSize(const std::filesystem::path& file) {
  // The signature, then the first chunk, which is the header: length, "IHDR", width, height.
  constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::array<unsigned char, 24> bytes{};
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened or holds fewer than 24 bytes fails here.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return std::nullopt;
  if (!std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(bytes.data()) + 12, 4) != "IHDR") {
    return std::nullopt;
  }
  return Positive(static_cast<float>(BigEndian(bytes, 16)),
                  static_cast<float>(BigEndian(bytes, 20)));
}

}  // namespace lanehold
