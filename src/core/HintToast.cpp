/*
 * Shows a one-line hint over the effects layer and greys out buttons that cannot act. `Show` looks
 * the id up in a table that is read once and cached, fills in the values, then puts a fresh copy
 * of the template in place of the previous one. The cache, its failure flag and the hint on screen
 * are shared by the whole program, so a registered reset clears them. Each copy times its own
 * removal in `Start`.
 */
#include "core/HintToast.h"

#include <algorithm>
#include <optional>

#include "core/EffectController.h"
#include "core/Master.h"
#include "platform/base/DataError.h"
#include "platform/base/Log.h"
#include "platform/data/RequiredTable.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Scheduler.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(HintToast);

namespace {

struct HintText {
  std::string ID;
  std::string Text;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.Field("ID", self.ID);
    m.Field("Text", self.Text);
  }
};

struct HintCollection {
  std::vector<HintText> Hints;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.List("Hints", "Hint", self.Hints);
  }
};

// The shade of the pictures of a button that cannot act; their transparency is kept.
constexpr float kUnavailableShade = 0.55f;

// The table, read on the first hint of a run; empty after a failed read, which is reported once.
std::optional<std::vector<HintText>> table;
// Tells a table that failed to load from one that merely lacks an id, so `Show` does not report
// every hint after one failed read.
bool tableUnreadable = false;
// The hint on screen, replaced by the next one.
Ref<GameObject> showing;

[[maybe_unused]] const bool kStateReset = Engine::AddClassStateReset([] {
  table.reset();
  tableUnreadable = false;
  showing = {};
});

const std::vector<HintText>& Table(Engine& engine) {
  if (!table) {
    try {
      table = ReadRequiredRecord<HintCollection>(engine.Resources(), HintToast::kTablePath,
                                                 "HintCollection", "the hint table")
                  .Hints;
    } catch (const DataError& error) {
      Log::Error(error.what());
      // An empty list still counts as loaded: later calls find it set and neither read the file
      // again nor log the error again.
      table.emplace();
      tableUnreadable = true;
    }
  }
  return *table;
}

}  // namespace

std::string HintToast::Fill(std::string text, const Values& values) {
  for (const auto& [name, value] : values) {
    const std::string key = "{" + name + "}";
    // The search resumes after the inserted value, so a value that contains its own key cannot
    // loop forever. With n = "3", "Win level {n} first" matches at 10, becomes "Win level 3
    // first", and the search goes on from 11.
    for (auto at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size())) {
      text.replace(at, key.size(), value);
    }
  }
  return text;
}

std::string HintToast::TextOf(Engine& engine, std::string_view id) {
  const auto& hints = Table(engine);
  const auto found = std::ranges::find(hints, id, &HintText::ID);
  return found == hints.end() ? std::string() : found->Text;
}

void HintToast::Show(Engine& engine, std::string_view id, const Values& values) {
  const std::string text = Fill(TextOf(engine, id), values);
  // An unknown id and an entry whose text is empty both end here.
  if (text.empty()) {
    if (tableUnreadable) return;
    Log::Error("hint \"" + std::string(id) + "\": expected a text in \"" + kTablePath + ".xml\"");
    return;
  }
  const auto blueprint = Master::GetGameObjectInPrefabs(kTemplate);
  const Ref<GameObject> root = Master::Effect ? Master::Effect->EffectRoot() : Ref<GameObject>();
  if (!blueprint || !root) {
    Log::Error(std::string("hint: expected the template \"Prefabs/") + kTemplate +
               "\" and the effects' root");
    return;
  }
  // The reference reads as empty once the old hint has timed out, so only a hint still on screen
  // is removed.
  if (showing) engine.DestroyImmediate(showing);
  showing = engine.Instantiate(*blueprint, root.Get());
  showing->SetLocalPosition(blueprint->Root().position);
  SetText(Master::GetComponentOfChild<Label>(showing.Get(), "Text"), text);
  EventLog::Fields fields{{"id", std::string(id)}, {"text", text}};
  for (const auto& [name, value] : values) fields.emplace_back(name, value);
  engine.Events().Emit("hint", fields);
}

void ShowAvailable(GameObject& button, bool available) {
  for (const auto& component : button.Components()) {
    if (auto* picture = dynamic_cast<TextureWidget*>(component.get())) {
      // The shade is set outright, not multiplied into the current colour, so repeated calls do
      // not darken a picture further. At alpha 0.5 an unavailable picture gets {0.55, 0.55, 0.55,
      // 0.5}.
      const float shade = available ? 1 : kUnavailableShade;
      picture->SetColor({shade, shade, shade, picture->GetColor().a});
    }
  }
  for (const auto& child : button.Children()) ShowAvailable(*child, available);
}

void HintToast::Start() {
  // The timer is hosted by this component, so a hint replaced early takes its timer with it and
  // the captured `this` is not used afterwards.
  GetEngine().GetScheduler().Schedule(SelfRef(), kShowSeconds, TimeKind::Real,
                                      [this] { GetEngine().Destroy(Object().SelfRef()); });
}

}  // namespace lanehold
