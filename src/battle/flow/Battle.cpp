#include "battle/flow/Battle.h"

#include "platform/scene/Engine.h"

namespace lanehold {
namespace {

// Each engine starts with empty slots.
[[maybe_unused]] const bool kSlotsReset = Engine::AddClassStateReset([] {
  Battle::Gameplay = {};
  Battle::Background = {};
  Battle::Lane = {};
  Battle::Level = {};
  Battle::Screen = {};
});

}  // namespace
}  // namespace lanehold
