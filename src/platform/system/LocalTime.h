#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace lanehold {

// A moment of the date-and-time clock.
using WallTime = std::chrono::system_clock::time_point;

// The moment as local date and time, "yyyy-MM-dd HH:mm:ss" (24-hour clock, seconds truncated).
std::string FormatLocalDateTime(WallTime time);
// The years a date may name: the clock's span, so that the time between any two never overflows.
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2200;

// Reads that form back as local time; nothing when the text is not exactly in it, names no day
// of the calendar ("2024-02-30") or a year outside kFirstYear..kLastYear.
std::optional<WallTime> ParseLocalDateTime(std::string_view text);

// The form of a moment kept in the saves: UTC, "yyyy-MM-dd HH:mm:ssZ", so that a change of
// time zone between two starts moves no stored moment. Every local date kFirstYear..kLastYear of
// every zone is one of them (UTC from a day before to a day after that span); a moment beyond
// is written as the nearest one of the span, so that what is written always reads back.
std::string FormatStoredDateTime(WallTime time);
// Reads that form back, and the local form that saves held before it (as local time); nothing
// for other text.
std::optional<WallTime> ParseStoredDateTime(std::string_view text);

// Whole seconds from `from` to `to`, truncated towards zero; negative when `to` is earlier.
long long WholeSecondsBetween(WallTime from, WallTime to);

}  // namespace lanehold
