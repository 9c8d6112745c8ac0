#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Master.h"
#include "platform/data/RequiredTable.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

// What the table controllers share: taking their hub slot, reading their table, and finding and
// picking rows.

// Registers the table in its hub slot. The registered table stays in charge: a second one
// removes its object at once and returns false.
template <class T>
bool RegisterTableOrLeave(Ref<T>& slot, T& table) {
  if (Master::RegisterIfEmpty(slot, table)) return true;
  table.GetEngine().DestroyImmediate(table.Object().SelfRef());
  return false;
}

// Reads the table at `path` (see ReadRequiredRecord) into `collection`, emptying it first: a
// table that does not read throws its DataError and leaves no rows, not the last ones read.
template <XmlRecord Collection>
void ReloadTable(Engine& engine, Collection& collection, std::string_view path,
                 std::string_view rootName, std::string_view what) {
  collection = {};
  collection = ReadRequiredRecord<Collection>(engine.Resources(), path, rootName, what);
}

// The first row whose `key` is exactly `id`, or nullptr.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, std::string_view id, std::string Row::*key) {
  const auto found = std::ranges::find(rows, id, key);
  return found == rows.end() ? nullptr : &*found;
}

// The rows a player who may play level `reachable` has unlocked, in table order.
template <class Row>
std::vector<Row> RowsUnlockedBy(const std::vector<Row>& rows, int reachable) {
  std::vector<Row> unlocked;
  std::ranges::copy_if(rows, std::back_inserter(unlocked),
                       [reachable](const Row& row) { return row.UnlockAtLevel <= reachable; });
  return unlocked;
}

// The rows that unlock at exactly this level, in table order; nothing when there are none.
template <class Row>
std::optional<std::vector<Row>> RowsUnlockingAt(const std::vector<Row>& rows, int level) {
  std::vector<Row> unlocked;
  std::ranges::copy_if(rows, std::back_inserter(unlocked),
                       [level](const Row& row) { return row.UnlockAtLevel == level; });
  if (unlocked.empty()) return std::nullopt;
  return unlocked;
}

}  // namespace lanehold
