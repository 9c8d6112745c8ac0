#include "data/Tables.h"

#include "platform/scene/Engine.h"

namespace lanehold {
namespace {

// Each engine starts with empty slots.
[[maybe_unused]] const bool kSlotsReset = Engine::AddClassStateReset([] {
  Tables::UnitData = {};
  Tables::EnemyData = {};
  Tables::SkillData = {};
  Tables::LevelData = {};
  Tables::ProductData = {};
  Tables::Announcer = {};
  Tables::PlayerPurse = {};
});

}  // namespace
}  // namespace lanehold
