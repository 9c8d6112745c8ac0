/*
 * Turns moments of the date-and-time clock into text and back, in local time and in the UTC form
 * of the saves. Both readers check the text's shape first, so the digits are then read without
 * error handling. The reader of stored text picks its path by the last character: std::chrono's
 * calendar handles UTC, the C library's zone rules handle local time. Only the local conversions
 * depend on the process's time zone.
 */
#include "platform/system/LocalTime.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

namespace lanehold {

namespace {

// A 'd' stands for one digit, any other character for itself. The offsets given to Number count
// along this text: month at 5, hour at 11.
constexpr std::string_view kForm = "dddd-dd-dd dd:dd:dd";

bool MatchesForm(std::string_view text) {
  if (text.size() != kForm.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // isdigit is undefined for a negative char, which a non-ASCII byte can be, hence the cast.
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return false;
  }
  return true;
}

// Checks nothing itself: MatchesForm must have accepted the text.
int Number(std::string_view text, std::size_t at, std::size_t digits) {
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

constexpr char kUtcSuffix = 'Z';

namespace chrono = std::chrono;

// The UTC span of the stored form: the local span seen from every zone, UTC−12 to UTC+14.
constexpr chrono::sys_days kFirstStoredDay = chrono::year{kFirstYear - 1} / chrono::December / 31;
// Exclusive: the last second accepted is 2201-01-01 23:59:59.
constexpr chrono::sys_days kDayAfterStored = chrono::year{kLastYear + 1} / chrono::January / 2;

std::optional<WallTime> ParseUtcDateTime(std::string_view text) {
  if (!MatchesForm(text)) return std::nullopt;
  const chrono::year_month_day date{chrono::year{Number(text, 0, 4)},
                                    chrono::month{static_cast<unsigned>(Number(text, 5, 2))},
                                    chrono::day{static_cast<unsigned>(Number(text, 8, 2))}};
  const int hour = Number(text, 11, 2);
  const int minute = Number(text, 14, 2);
  const int second = Number(text, 17, 2);
  // Must come before the conversion to sys_days, which would carry 2024-02-30 over to 1 March.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const chrono::sys_days day{date};
  if (day < kFirstStoredDay || day >= kDayAfterStored) return std::nullopt;
  return WallTime(day + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second));
}

}  // namespace

std::string FormatLocalDateTime(WallTime time) {
  // Floors first because to_time_t may round or truncate; the text must never name a later second.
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
  if (local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 59) return std::nullopt;
  // mktime rewrites these fields in place, so the date asked for is kept to compare. The hour is
  // not compared: a time skipped by a clock change is accepted as the moment mktime picks.
  const int fullYearBefore = local.tm_year;
  const int monthBefore = local.tm_mon;
  const int dayBefore = local.tm_mday;
  // mktime's -1 is also the second before 1970 (east of Greenwich on 1970-01-01): only a day of
  // the week left unset tells its failure.
  local.tm_wday = -1;
  const std::time_t since1970 = std::mktime(&local);
  if (local.tm_wday == -1) return std::nullopt;
  // mktime moves a day past the month's end into the next month: such a date is not one.
  if (local.tm_year != fullYearBefore || local.tm_mon != monthBefore ||
      local.tm_mday != dayBefore) {
    return std::nullopt;
  }
  return chrono::system_clock::from_time_t(since1970);
}

std::string FormatStoredDateTime(WallTime time) {
  const auto first = WallTime(kFirstStoredDay);
  const auto last = WallTime(kDayAfterStored) - chrono::seconds(1);
  const auto moment = chrono::floor<chrono::seconds>(std::clamp(time, first, last));
  // Floor, not truncation, keeps the time of day non-negative before 1970: one hour before the
  // epoch is day -1 at 23:00, not day 0 at -1 hour.
  const auto day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{day};
  const chrono::hh_mm_ss clock{moment - day};
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02ld:%02ld%c",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                static_cast<long>(clock.minutes().count()),
                static_cast<long>(clock.seconds().count()), kUtcSuffix);
  return text;
}

std::optional<WallTime> ParseStoredDateTime(std::string_view text) {
  // A lone suffix leaves empty text, which fails the shape check.
  if (!text.empty() && text.back() == kUtcSuffix) {
    return ParseUtcDateTime(text.substr(0, text.size() - 1));
  }
  return ParseLocalDateTime(text);
}

// A difference of -1.9 s gives -1, where a floor would give -2.
long long WholeSecondsBetween(WallTime from, WallTime to) {
  return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}

}  // namespace lanehold
