/*
 * Converts between wall time and local date text of one fixed form, to the whole second. Parsing
 * checks the shape first, then the ranges, and lets mktime apply the time zone and expose
 * impossible dates. Text that fails a check gives no value.
 */
#include "platform/system/LocalTime.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace lanehold {

namespace {

constexpr std::string_view kForm = "dddd-dd-dd dd:dd:dd";

// Number relies on this check, as it reads its digits without testing them.
bool MatchesForm(std::string_view text) {
  if (text.size() != kForm.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return false;
  }
  return true;
}

int Number(std::string_view text, std::size_t at, std::size_t digits) {
  int value = 0;
  // For "07" the value goes from 0 to 0 and then to 7.
  for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

std::string FormatLocalDateTime(WallTime time) {
  // Floor, not truncation, so a time half a second before 1970 belongs to second -1 and not to 0.
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::optional<WallTime> ParseLocalDateTime(std::string_view text) {
  if (!MatchesForm(text)) return std::nullopt;
  std::tm local{};
  local.tm_year = Number(text, 0, 4) - 1900;
  local.tm_mon = Number(text, 5, 2) - 1;
  local.tm_mday = Number(text, 8, 2);
  local.tm_hour = Number(text, 11, 2);
  local.tm_min = Number(text, 14, 2);
  local.tm_sec = Number(text, 17, 2);
  local.tm_isdst = -1;  // the zone's rule for that day decides
  const int fullYear = local.tm_year + 1900;
  if (fullYear < kFirstYear || fullYear > kLastYear) return std::nullopt;
  // mktime would carry these over as well, turning 10:75 into 11:15.
  if (local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 59) return std::nullopt;
  // mktime rewrites its argument, so the date is kept for comparison: April 31 comes back as May
  // 1. The hour is not compared, so one that mktime shifts for a clock change is still accepted.
  const int year = local.tm_year;
  const int month = local.tm_mon;
  const int day = local.tm_mday;
  const std::time_t seconds = std::mktime(&local);
  // mktime moves a day past the month's end into the next month: such a date is not one.
  if (seconds == -1 || local.tm_year != year || local.tm_mon != month || local.tm_mday != day) {
    return std::nullopt;
  }
  return std::chrono::system_clock::from_time_t(seconds);
}

long long WholeSecondsBetween(WallTime from, WallTime to) {
  // Fractions are cut towards zero: 1.9 seconds give 1 and -1.9 give -1. The result is negative
  // when `to` is earlier.
  return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}

}  // namespace lanehold
