#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace lanehold {

class Engine;
class GameObject;

// The short line that says why a press did nothing ("Not enough gems", "Win level 3 first"):
// a copy of the template "UI/Hint" at a fixed spot of the effects layer, above the screens and
// the dialogs, for kShowSeconds of real time (it stays while a battle is paused). A new hint
// replaces the one showing. The texts live in the hint table, by id; "{name}" in a text is
// replaced by the value of that name. Every hint shown is logged as `hint {id, text, …values}`.
class HintToast : public Component {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  static constexpr float kShowSeconds = 1.5f;
  static constexpr const char* kTemplate = "UI/Hint";
  static constexpr const char* kTablePath = "Data/Hints/HintData";

  // Shows the hint `id`; an id the table does not hold is reported and shows nothing.
  static void Show(Engine& engine, std::string_view id, const Values& values = {});
  // The text with each "{name}" replaced by its value.
  static std::string Fill(std::string text, const Values& values);
  // The hint table's text for `id`, empty when there is none (a table that cannot be read is
  // reported once).
  static std::string TextOf(Engine& engine, std::string_view id);

 protected:
  void Start() override;
};

// A button that cannot act now looks it: the pictures of its tree are drawn grey (it still takes
// the press, so that it can say why); an available one is drawn in its own colours.
void ShowAvailable(GameObject& button, bool available);

}  // namespace lanehold
