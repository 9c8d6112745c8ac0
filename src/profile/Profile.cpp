#include "profile/Profile.h"

#include "platform/scene/Engine.h"

namespace lanehold {
namespace {

// Each engine starts with empty slots.
[[maybe_unused]] const bool kSlotsReset = Engine::AddClassStateReset([] {
  Profile::Stats = {};
  Profile::Tutorial = {};
  Profile::Screen = {};
});

}  // namespace
}  // namespace lanehold
