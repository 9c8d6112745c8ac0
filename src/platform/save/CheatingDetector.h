#pragma once

#include <functional>
#include <string_view>

namespace lanehold {

// The process-wide receiver of tamper reports from protected preferences and protected values.
// Every report is logged and counted; the game's anti-cheat component registers what happens
// next (it quits the application). Without a handler a report is only logged.
class CheatingDetector {
 public:
  using Handler = std::function<void(std::string_view what)>;

  // Logs an error naming what was tampered with, counts it and calls the handler.
  static void ReportTampering(std::string_view what);
  // Replaces the handler; an empty one leaves only the log.
  static void SetHandler(Handler handler);

  // Reports since the start or the last Reset().
  static int Detections();
  // Forgets the count and the handler (for tests).
  static void Reset();
};

}  // namespace lanehold
