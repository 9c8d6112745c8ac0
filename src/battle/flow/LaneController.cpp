/*
 * Keeps the books of the battlefield: characters by lane number, and units by build position.
 * `SetLane` must come first, as it makes the lane objects and the hidden positions that the other
 * methods show, tint and look up. Characters and units are then entered and removed by callers,
 * and the queries read those lists, including the one the end test uses to see whether enemies
 * remain. Lane numbers start at 1, and a position's lane and place are read back from the scene
 * hierarchy, not stored.
 */
#include "battle/flow/LaneController.h"

#include <algorithm>

#include "battle/flow/Battle.h"
#include "battle/flow/LevelController.h"
#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Grid.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(LaneController);

namespace {

constexpr Color kHighlighted{0, 1, 1, 1};

// Logs a missing template and returns an empty Ref, which makes `SetLane` stop building; lanes
// finished before that stay.
Ref<GameObject> CopyUnder(Engine& engine, const char* templatePath, GameObject& parent) {
  const auto blueprint = Master::GetGameObjectInPrefabs(templatePath);
  if (!blueprint) {
    Log::Error(std::string("the battle needs the template \"Prefabs/") + templatePath + "\"");
    return {};
  }
  return engine.Instantiate(*blueprint, &parent);
}

void RepositionGrid(GameObject& object) {
  if (auto* grid = object.GetComponent<Grid>()) grid->Reposition();
}

}  // namespace

void LaneController::DescribeFields(FieldList<LaneController>& fields) {
  fields.Add("unitsPositionRoot", &LaneController::unitsPositionRoot);
}

void LaneController::Awake() {
  Master::RegisterIfEmpty(Battle::Lane, *this);
}

void LaneController::SetLane(int maxLane, int maxPositionInLane) {
  if (!unitsPositionRoot) {
    Log::Error("the lane controller has no units position root");
    return;
  }
  for (int lane = 1; lane <= maxLane; ++lane) {
    listLanes[lane] = {};
    const Ref<GameObject> laneObject =
        CopyUnder(GetEngine(), "UnitPosition/Lane", *unitsPositionRoot);
    if (!laneObject) return;
    // `LaneOfPosition` parses the number back out of this name, so the form "Lane_N" must be kept.
    laneObject->SetName("Lane_" + std::to_string(lane));
    RepositionGrid(*unitsPositionRoot);
    positionOfLane[lane] = laneObject;
    for (int index = 1; index <= maxPositionInLane; ++index) {
      const Ref<GameObject> position = CopyUnder(GetEngine(), "UnitPosition/Position", *laneObject);
      if (!position) return;
      // Entries are added lane by lane: with 3 positions per lane, the first position of lane 2 is
      // the fourth entry, at index 3.
      listUnitAtPosition.emplace_back(position, Ref<GameObject>());
      position->SetActive(false);
    }
    // The positions are laid out while shown, so a hidden lane row keeps its steps.
    if (auto* grid = laneObject->GetComponent<Grid>()) {
      grid->hideInactive = false;
      grid->Reposition();
    }
  }
}

void LaneController::SetCharacterAtLane(GameObject& character, int lane) {
  listLanes[lane].push_back(character.SelfRef());
}

void LaneController::RemoveCharacterAtLane(int lane, const GameObject& character) {
  auto& characters = listLanes[lane];
  // Compares object identity and removes one entry at most; a character that is not in this lane
  // changes nothing.
  const auto found =
      std::find_if(characters.begin(), characters.end(),
                   [&](const Ref<GameObject>& entry) { return entry.Get() == &character; });
  if (found != characters.end()) characters.erase(found);
}

std::vector<Ref<GameObject>> LaneController::GetCharactersInLaneByTag(int lane,
                                                                      std::string_view tag) const {
  std::vector<Ref<GameObject>> found;
  const auto characters = listLanes.find(lane);
  if (characters == listLanes.end()) return found;
  for (const auto& character : characters->second) {
    // The Ref is tested before the tag, because an entry can outlive its character.
    if (character && character->CompareTag(tag)) found.push_back(character);
  }
  return found;
}

bool LaneController::isExistCharacterByTagInLane(int lane, std::string_view tag) const {
  const auto characters = listLanes.find(lane);
  if (characters == listLanes.end()) return false;
  return std::any_of(
      characters->second.begin(), characters->second.end(),
      [&](const Ref<GameObject>& character) { return character && character->CompareTag(tag); });
}

bool LaneController::isExistCharacterByTagInAllLane(std::string_view tag) const {
  const LevelController* level = Battle::Level.Get();
  // Without a level controller the number of lane lists stands in, which fits because `SetLane`
  // numbers them from 1 without gaps.
  const int lanes =
      level ? level->currentLevelData.NumberOfLanes : static_cast<int>(listLanes.size());
  for (int lane = 1; lane <= lanes; ++lane) {
    if (isExistCharacterByTagInLane(lane, tag)) return true;
  }
  return false;
}

// The result points into `listUnitAtPosition` and is valid only until an entry is added, so use it
// at once and don't keep it.
std::pair<Ref<GameObject>, Ref<GameObject>>* LaneController::EntryOf(const GameObject& position) {
  const auto found =
      std::find_if(listUnitAtPosition.begin(), listUnitAtPosition.end(),
                   [&](const auto& entry) { return entry.first.Get() == &position; });
  return found == listUnitAtPosition.end() ? nullptr : &*found;
}

void LaneController::SetUnitAtPosition(GameObject& position, GameObject& unit) {
  if (auto* entry = EntryOf(position)) {
    entry->second = unit.SelfRef();
  } else {
    // A position that `SetLane` did not create gets its own entry and is from then on shown,
    // hidden and tinted like the rest.
    listUnitAtPosition.emplace_back(position.SelfRef(), unit.SelfRef());
  }
}

void LaneController::RemoveUnitAtPosition(const GameObject& position) {
  // Only the unit is cleared. The entry stays, so the position is offered again at the next drag.
  if (auto* entry = EntryOf(position)) entry->second = {};
}

Ref<GameObject> LaneController::UnitAtPosition(const GameObject& position) const {
  for (const auto& [place, unit] : listUnitAtPosition) {
    if (place.Get() == &position) return unit;
  }
  return {};
}

void LaneController::ShowUnitPositionsAvailable() {
  for (const auto& [position, unit] : listUnitAtPosition) {
    if (!position) continue;
    position->SetActive(true);
    // Occupied positions end up hidden. A unit that has died leaves an empty Ref, so its position
    // shows as free even if nobody called `RemoveUnitAtPosition`.
    if (unit) position->SetActive(false);
  }
}

void LaneController::ChangeColorPosition(const std::vector<Ref<GameObject>>& objectsUnderPointer) {
  if (objectsUnderPointer.empty()) return;  // nothing under the pointer: colours stay
  // The last build position under the pointer is tinted; the dragged unit or the lane lying
  // there too must not whiten it again.
  const auto isPosition = [this](const Ref<GameObject>& hovered) {
    return hovered && EntryOf(*hovered);
  };
  // Searches from the back: for position A, position B, dragged unit, the unit is passed over and
  // B is found.
  const auto last =
      std::find_if(objectsUnderPointer.rbegin(), objectsUnderPointer.rend(), isPosition);
  // With no position under the pointer this is null, which matches no live position, so all icons
  // turn white.
  const GameObject* tinted = last == objectsUnderPointer.rend() ? nullptr : last->Get();
  for (const auto& [position, unit] : listUnitAtPosition) {
    if (!position) continue;
    GameObject* icon = Master::GetChildByName(position.Get(), "Icon");
    auto* sprite = icon ? icon->GetComponent<SpriteRenderer>() : nullptr;
    if (sprite) sprite->SetColor(position.Get() == tinted ? kHighlighted : Color::White());
  }
}

void LaneController::HideUnitPosition() {
  for (const auto& [position, unit] : listUnitAtPosition) {
    if (position) position->SetActive(false);
  }
}

int LaneController::LaneOfPosition(const GameObject& position) {
  const GameObject* lane = position.Parent();
  if (!lane) return 0;
  const auto& name = lane->Name();
  const auto underscore = name.find('_');
  // "Lane_3" gives 3. A missing parent, underscore or number gives 0, which is no real lane
  // because lanes start at 1.
  const auto number =
      underscore == std::string::npos ? std::nullopt : ParseInt(name.substr(underscore + 1));
  return number.value_or(0);
}

int LaneController::PlaceOfPosition(const GameObject& position) {
  const GameObject* lane = position.Parent();
  if (!lane) return 0;
  const auto& places = lane->Children();
  // The place is the index among the lane's children, so reordering them or putting another child
  // in front changes it. Here 0 is ambiguous: the first place, or a position without a parent.
  const auto found = std::find_if(places.begin(), places.end(),
                                  [&](const auto& place) { return place.get() == &position; });
  return found == places.end() ? 0 : static_cast<int>(found - places.begin());
}

std::string LaneController::UnitAliasAt(const GameObject& position) {
  return "Unit_L" + std::to_string(LaneOfPosition(position)) + "_P" +
         std::to_string(PlaceOfPosition(position));
}

}  // namespace lanehold
