/*
 * Keeps one process-wide record of tamper reports behind static functions: a report is counted,
 * the first one's text is remembered, and then the current handler or the log is told.
 */
#include "platform/save/CheatingDetector.h"

#include <string>
#include <utility>

#include "platform/base/Log.h"

namespace lanehold {

namespace {

struct DetectorState {
  int detections = 0;
  std::string firstReport;
  CheatingDetector::Handler handler;
};

DetectorState& State() {
  // Built on first use, so a report made during static initialisation finds it ready.
  static DetectorState state;
  return state;
}

}  // namespace

void CheatingDetector::ReportTampering(std::string_view what) {
  // The old count is zero just for the first report, so later ones leave its text alone.
  if (State().detections++ == 0) State().firstReport = what;
  // A copy, so that a handler may replace itself while it runs.
  const auto handler = State().handler;
  if (handler) {
    handler(what);
  } else {
    Log::Error("tampering detected: " + std::string(what));
  }
}

void CheatingDetector::SetHandler(Handler handler) {
  State().handler = std::move(handler);
}

int CheatingDetector::Detections() {
  return State().detections;
}

const std::string& CheatingDetector::FirstReport() {
  return State().firstReport;
}

void CheatingDetector::Reset() {
  State() = DetectorState{};
}

}  // namespace lanehold
