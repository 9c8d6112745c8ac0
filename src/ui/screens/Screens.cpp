#include "ui/screens/Screens.h"

#include "platform/scene/Engine.h"

namespace lanehold {
namespace {

// Each engine starts with empty slots.
[[maybe_unused]] const bool kSlotsReset = Engine::AddClassStateReset([] {
  Screens::UI = {};
  Screens::UIGameplay = {};
  Screens::UIMenu = {};
});

}  // namespace
}  // namespace lanehold
