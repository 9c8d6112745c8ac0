/*
 * Reads numbers, flags and lists from text and formats floating-point values, using from_chars and
 * to_chars so that the locale plays no part. The numeric readers all end in ReadNumber, which
 * trims the text and insists that the number fills it. The Parse functions keep only the value,
 * while the Read functions also pass on whether the number was out of range.
 */
#include "platform/base/TextParsing.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace lanehold {

namespace {

template <class T>
NumberReading<T> ReadNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign of its own; after ours only a digit or a point may follow.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this test "+-5" would lose its plus and be accepted as -5; "++5" needs no test,
    // since from_chars refuses the second plus.
    if (!text.empty() && text.front() == '-') return {};
  }
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Tested before the general failure below, so that "99999999999" read as an int is reported as
  // too large rather than as no number.
  if (error == std::errc::result_out_of_range) return {.value = std::nullopt, .outOfRange = true};
  // The end must be reached: "12px" stops at the p, and "3.5" read as an int stops at the point,
  // so both give nothing.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  // "nan" and "inf" read as numbers but are never meant in a data file.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return {};
  }
  return {.value = value};
}

template <class T>
NumberReading<T> ReadNumberAllowingNonFinite(std::string_view text) {
  const std::string_view word = Trim(text);
  if (word == "INF") return {.value = std::numeric_limits<T>::infinity()};
  if (word == "-INF") return {.value = -std::numeric_limits<T>::infinity()};
  if (word == "NaN") return {.value = std::numeric_limits<T>::quiet_NaN()};
  return ReadNumber<T>(text);
}

template <class T>
std::string FormatNumber(T value) {
  // The shortest form of a float or double fits easily (0.1f gives "0.1"), so the "0" fallback is
  // not expected to be used.
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// The result is a view into the argument and is valid only as long as the argument's characters
// are.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
  return ReadNumber<int>(text).value;
}
std::optional<long long> ParseInt64(std::string_view text) {
  return ReadNumber<long long>(text).value;
}
std::optional<float> ParseFloat(std::string_view text) {
  return ReadNumber<float>(text).value;
}
std::optional<double> ParseDouble(std::string_view text) {
  return ReadNumber<double>(text).value;
}

NumberReading<int> ReadInt(std::string_view text) {
  return ReadNumber<int>(text);
}
NumberReading<long long> ReadInt64(std::string_view text) {
  return ReadNumber<long long>(text);
}
NumberReading<float> ReadFloatAllowingNonFinite(std::string_view text) {
  return ReadNumberAllowingNonFinite<float>(text);
}
NumberReading<double> ReadDoubleAllowingNonFinite(std::string_view text) {
  return ReadNumberAllowingNonFinite<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  // The match is case-sensitive: "True" gives nothing.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Only a wholly blank text gives no pieces; empty pieces are otherwise kept, so "a,,b" gives
  // "a", "" and "b", and "a," gives "a" and "".
  if (Trim(text).empty()) return pieces;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    // For the last piece end is npos, and substr cuts the oversized count to what is left. After a
    // trailing separator start equals the text's size, which substr still accepts.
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
