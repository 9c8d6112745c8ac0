/*
 * Runs the hooks that the unlock tables install, with a fallback for an empty hook, and registers
 * a reset that empties both shared tables.
 */
#include "ui/UnlockTable.h"

#include "platform/scene/Engine.h"

namespace lanehold {

namespace {

[[maybe_unused]] const bool kUnlockTablesReset = Engine::AddClassStateReset([] {
  UnlockTable::Units() = {};
  UnlockTable::Skills() = {};
});

}  // namespace

void UnlockTable::CheckUnlock(std::function<void()> next) const {
  if (checkUnlock) {
    checkUnlock(std::move(next));
  } else if (next) {
    // An empty `next` is skipped because calling an empty std::function throws.
    next();
  }
}

std::optional<std::string> UnlockTable::NameOf(const std::string& id) const {
  return nameOf ? nameOf(id) : std::nullopt;
}

UnlockTable& UnlockTable::Units() {
  static UnlockTable table;
  return table;
}

UnlockTable& UnlockTable::Skills() {
  static UnlockTable table;
  return table;
}

}  // namespace lanehold
