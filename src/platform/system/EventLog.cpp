/*
 * Writes each event as one JSON line stamped with the game's clock. Emit builds the whole line,
 * writes it and flushes it, and does nothing while no file is open. A failed write goes to Fail,
 * which closes the file, so later events stop at Emit's first test and the first failure message
 * stays until another Open.
 */
#include "platform/system/EventLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/base/TextParsing.h"
#include "platform/time/Clock.h"

namespace lanehold {

namespace {

std::string Json(const EventLog::Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&value)) return FormatDouble(*real);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  // The string is the one alternative left, and the only one that needs quotes and escaping.
  return "\"" + EventLog::Escape(std::get<std::string>(value)) + "\"";
}

}  // namespace

bool EventLog::Open(const std::filesystem::path& file) {
  file_ = file;
  failure_.clear();
  out_.open(file, std::ios::binary | std::ios::trunc);
  return out_.is_open();
}

void EventLog::Fail(int error) {
  out_.close();
  failure_ =
      file_.string() + ": expected an event log file that can be written, but writing failed";
  if (error != 0) failure_ += std::string(" (") + std::strerror(error) + ")";
}

void EventLog::Emit(std::string_view event, const Fields& fields) {
  if (!out_.is_open()) return;
  std::string line = "{\"t\": " + FormatDouble(clock_.Time()) +
                     ", \"rt\": " + FormatDouble(clock_.RealTime()) +
                     ", \"frame\": " + std::to_string(clock_.FrameCount()) + ", \"event\": \"" +
                     Escape(event) + "\"";
  for (const auto& [name, value] : fields) line += ", \"" + Escape(name) + "\": " + Json(value);
  line += "}\n";
  // Cleared so that an error left by earlier code is not reported as the reason for this write.
  errno = 0;
  out_ << line;
  // Flushing each line brings a write error out at the event that met it.
  out_.flush();
  if (!out_) Fail(errno);
}

std::string EventLog::Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '"':
        escaped += "\\\"";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
          escaped += buffer;
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

}  // namespace lanehold
