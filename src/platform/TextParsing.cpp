/*
 * Turns text into numbers, flags and lists, and numbers back into text. Each number parser trims
 * its text and then needs the whole of it to be one value, so bad input gives an empty optional
 * and not a partial result.
 */
#include "platform/TextParsing.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace lanehold {

namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign of its own; after ours only a digit or a point may follow.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars takes a minus sign, so without this check "+-5" would read as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leftover text fails, as in "12px", and so does a value beyond the type: 2147483648 is no int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // "nan" and "inf" read as numbers but are never meant in a data file.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

template <class T>
std::string FormatNumber(T value) {
  // Without a precision, to_chars writes the shortest text that reads back to the same value, at
  // most 24 characters for a double.
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}
std::optional<long long> ParseInt64(std::string_view text) {
  return ParseNumber<long long>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
  return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
  return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  // Case counts: "True" gives an empty optional.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Blank text is an empty list. Otherwise empty pieces are kept: with a comma, "a,,b" gives "a",
  // "" and "b".
  if (Trim(text).empty()) return pieces;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    // For the last piece `end` is npos, and substr cuts the oversized count to what is left.
    pieces.emplace_back(Trim(text.substr(start, end - start)));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::string FormatFloat(float value) {
  return FormatNumber(value);
}
std::string FormatDouble(double value) {
  return FormatNumber(value);
}

}  // namespace lanehold
