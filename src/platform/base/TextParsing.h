#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanehold {

// Locale-independent readers of numbers and flags in outside text; whitespace around the value
// is allowed, anything else that does not fit (two signs, "nan", "inf") gives nothing.
std::string_view Trim(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

// A number read the same way, or why not: for messages that name the range of the type.
template <class T>
struct NumberReading {
  std::optional<T> value;
  bool outOfRange = false;  // a number, but beyond what T holds; else no number at all
};
NumberReading<int> ReadInt(std::string_view text);
NumberReading<long long> ReadInt64(std::string_view text);
// Also takes the XML spellings "INF", "-INF" and "NaN", spelt exactly so (whitespace around them
// is allowed); other names of them ("inf", "nan", "+INF") still give nothing.
NumberReading<float> ReadFloatAllowingNonFinite(std::string_view text);
NumberReading<double> ReadDoubleAllowingNonFinite(std::string_view text);

// Splits at each separator and trims the pieces; an empty text gives no pieces.
std::vector<std::string> SplitList(std::string_view text, char separator);

// Shortest text that reads back as the same value, with a point as decimal separator.
std::string FormatFloat(float value);
std::string FormatDouble(double value);

}  // namespace lanehold
