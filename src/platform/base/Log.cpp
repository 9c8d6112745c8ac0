/*
 * Passes messages to one process-wide sink, dropping info lines before the sink sees them unless
 * verbose is set.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <utility>

namespace lanehold {

namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Error     ? "error: "
                       : level == LogLevel::Warning ? "warning: "
                                                    : "";
  // A string_view need not end in a null character, so the length is passed explicitly.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
  // A function-local static is built on first use, so logging also works while other files'
  // globals are being initialised.
  static Log::Sink sink = WriteToStderr;
  return sink;
}

bool& Verbose() {
  static bool verbose = false;
  return verbose;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (level == LogLevel::Info && !Verbose()) return;
  CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
  return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetVerbose(bool verbose) {
  Verbose() = verbose;
}

}  // namespace lanehold
