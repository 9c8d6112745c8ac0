#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lanehold {

// The process-wide receiver of tamper reports from protected preferences and protected values.
// Every report is counted and handed to the handler, which the game's anti-cheat component
// registers (it tells the player and quits the application). Without a handler a report is
// logged as an error.
class CheatingDetector {
 public:
  using Handler = std::function<void(std::string_view what)>;

  // Counts the report, naming what was tampered with, and hands it to the handler (or the log).
  static void ReportTampering(std::string_view what);
  // Replaces the handler; an empty one leaves only the log.
  static void SetHandler(Handler handler);

  // Reports since the start or the last Reset().
  static int Detections();
  // What the first of them named; empty before one.
  static const std::string& FirstReport();
  // Forgets the count and the handler (for tests).
  static void Reset();
};

}  // namespace lanehold
