#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;

// The battlefield's lanes: which characters (units and enemies) are in which lane, and which
// build position holds which unit. It builds the lanes and their positions for the level,
// shows the free positions while a card is dragged and answers "is a character with this tag in
// that lane". Every list may still hold characters that died since; queries skip them.
class LaneController : public Component {
 public:
  Ref<GameObject> unitsPositionRoot;
  std::map<int, Ref<GameObject>> positionOfLane;
  std::map<int, std::vector<Ref<GameObject>>> listLanes;
  // Build positions in creation order, each with the unit standing on it (or none).
  std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> listUnitAtPosition;

  static void DescribeFields(FieldList<LaneController>& fields);

  void SetLane(int maxLane, int maxPositionInLane);
  void SetCharacterAtLane(GameObject& character, int lane);
  void RemoveCharacterAtLane(int lane, const GameObject& character);
  std::vector<Ref<GameObject>> GetCharactersInLaneByTag(int lane, std::string_view tag) const;
  bool isExistCharacterByTagInLane(int lane, std::string_view tag) const;
  // Over lanes 1 to the level's lane count, stopping at the first hit.
  bool isExistCharacterByTagInAllLane(std::string_view tag) const;
  void SetUnitAtPosition(GameObject& position, GameObject& unit);
  void RemoveUnitAtPosition(const GameObject& position);
  // The unit on a position, or none.
  Ref<GameObject> UnitAtPosition(const GameObject& position) const;
  void ShowUnitPositionsAvailable();
  // Tints the "Icon" of the position under the pointer cyan and every other one white.
  void ChangeColorPosition(const std::vector<Ref<GameObject>>& objectsUnderPointer);
  void HideUnitPosition();

  // The lane number a build position belongs to, read back from its lane's name "Lane_N".
  static int LaneOfPosition(const GameObject& position);
  // A build position's place in its lane, from 0.
  static int PlaceOfPosition(const GameObject& position);
  // The alias of the unit standing on a build position, "Unit_L" + lane + "_P" + place: a
  // script reaches the unit on "@Lane_2/*[3]" as "@Unit_L2_P3".
  static std::string UnitAliasAt(const GameObject& position);

 protected:
  void Awake() override;

 private:
  std::pair<Ref<GameObject>, Ref<GameObject>>* EntryOf(const GameObject& position);
};

}  // namespace lanehold
