#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lanehold {

// What the results dialog and the unlock dialogs need of a table whose rows unlock at a level
// (the units, the skills): its unlock hand-off and the display names of its rows. Each table
// fills in its own; a table that has not (it is not part of the game yet) unlocks nothing and
// names nothing. Emptied for every new engine.
class UnlockTable {
 public:
  // Shows the table's unlock dialog for what the next level unlocks and runs `next` once that
  // dialog has closed; or runs `next` at once when nothing unlocks.
  using Check = std::function<void(std::function<void()> next)>;
  // The display name of a row by its id; nothing when no row has the id.
  using Lookup = std::function<std::optional<std::string>(const std::string& id)>;

  Check checkUnlock;
  Lookup nameOf;

  // The hand-off, or `next` at once when the table has none.
  void CheckUnlock(std::function<void()> next) const;
  // The name, or nothing when the table has no lookup or no such row.
  std::optional<std::string> NameOf(const std::string& id) const;

  static UnlockTable& Units();
  static UnlockTable& Skills();
};

}  // namespace lanehold
