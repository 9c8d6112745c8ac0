/*
 * Breaks label text into lines and computes where lines and blocks go. It holds no font: widths
 * come from the caller's measure function. BreakLines yields at least one line, even for an empty
 * text.
 */
#include "platform/sdl/TextLayout.h"

namespace lanehold {

namespace {

// The parts are views into `text`, which must outlive them. Neighbouring separators give empty
// parts, so repeated spaces survive rejoining.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

void WrapParagraph(std::string_view paragraph, float maxWidth, const MeasureText& measure,
                   std::vector<std::string>& lines) {
  std::string line;
  // A flag rather than a test for an empty line, because a leading space makes the first word
  // empty.
  bool lineStarted = false;
  for (const std::string_view word : SplitAt(paragraph, ' ')) {
    if (!lineStarted) {
      line = word;
      lineStarted = true;
      continue;
    }
    std::string longer = line + ' ' + std::string(word);
    // With a maximum of 100, a line of 90 that would grow to 130 is pushed, and the word starts
    // the next.
    if (measure(longer) <= maxWidth) {
      line = std::move(longer);
    } else {
      lines.push_back(std::move(line));
      line = word;
    }
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const MeasureText& measure) {
  std::vector<std::string> lines;
  for (const std::string_view paragraph : SplitAt(text, '\n')) {
    if (maxWidth > 0) {
      WrapParagraph(paragraph, maxWidth, measure, lines);
    } else {
      lines.emplace_back(paragraph);
    }
  }
  return lines;
}

float AlignedLeft(TextAlign align, float left, float spanWidth, float width) {
  switch (align) {
    case TextAlign::Left:
      return left;
    case TextAlign::Center:
      // Negative offsets are possible: text wider than the span overhangs both sides equally.
      return left + (spanWidth - width) / 2;
    case TextAlign::Right:
      return left + spanWidth - width;
  }
  return left;
}

Vec2 PlaceBlock(const ScreenRect& box, TextAlign align, float width, float height) {
  return {AlignedLeft(align, box.x, box.width, width), box.y + (box.height - height) / 2};
}

}  // namespace lanehold
