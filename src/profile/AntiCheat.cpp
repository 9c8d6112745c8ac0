/*
 * Turns the cheating detector's first report into one error line and a quit without saving,
 * whether the report came before this component woke or after.
 */
#include "profile/AntiCheat.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/save/CheatingDetector.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(AntiCheat);

void AntiCheat::Awake() {
  GetEngine().MarkPersistent(Object());
  if (CheatingDetector::Detections() > 0) Act(CheatingDetector::FirstReport());
  // The handler looks the component up through its reference at each report and does nothing once
  // that is gone.
  CheatingDetector::SetHandler([self = RefAs<AntiCheat>()](std::string_view what) {
    if (AntiCheat* guard = self.Get()) guard->Act(what);
  });
}

void AntiCheat::OnDestroy() {
  CheatingDetector::SetHandler(nullptr);
}

void AntiCheat::Act(std::string_view what) {
  // Later reports stop here.
  if (acted_) return;
  acted_ = true;
  Engine& engine = GetEngine();
  engine.Prefs().StopSaving();
  Log::Error("tampering detected: " + std::string(what) + "; the game quits");
  engine.Quit(kExitStatus);
}

}  // namespace lanehold
