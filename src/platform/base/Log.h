#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lanehold {

enum class LogLevel { Info, Warning, Error };

// Development notes for the platform log (stderr by default). Never shown to the player.
// Tests and tools may redirect the sink to capture what was reported.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  static void Write(LogLevel level, std::string_view message);

  // Replaces the sink; returns the previous one so that it can be restored.
  static Sink SetSink(Sink sink);
  // Info lines are dropped unless verbose (warnings and errors always pass).
  static void SetVerbose(bool verbose);
};

}  // namespace lanehold
