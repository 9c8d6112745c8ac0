#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/UnitDataController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class Label;
class SpriteRenderer;
class Template;
class TextureWidget;

// One card of the battle's row of unit cards. It shows the unit's icon and price, greys out
// while the gold does not reach the price, shows a cover while a zombie blocks the cards, and
// cools down after each placement. Pressing it makes a copy of the unit that follows the finger
// over the free build positions; letting go over one places the unit there and charges its
// price, anywhere else cancels.
class UnitSelect : public Component {
 public:
  UnitDataController::UnitData unitData;
  bool isSelected = false;  // a unit copy is being dragged from this card
  bool isLock = false;      // set before SetInfo
  Ref<GameObject> unit;
  std::shared_ptr<const Template> pf_unit;
  bool isCanSelect = false;
  bool isCountingdown = false;
  std::vector<Ref<SpriteRenderer>> listSprite;
  Ref<SpriteRenderer> iconSprite;
  Ref<GameObject> priceRoot;
  Ref<Label> priceLabel;
  Ref<TextureWidget> countdown;
  Ref<GameObject> blockByZombie;
  // The build-unit tutorial runs for this card: a press needs neither gold nor a running
  // battle, and the first placement starts the battle.
  bool isDoingTutorialBuildUnit = false;

  static constexpr float kCheckPeriod = 0.2f;

  // Builds the card's look for `unitData` and `isLock`, then starts its checks.
  void SetInfo();
  void OnTouchIn();
  // Registered with the touch router: every frame the finger is down, and any finger-up.
  void OnTouching();
  void OnTouchUp();
  void CheckCanSelect();
  void StartCountdown();
  void CreateUnit();
  void AddEvent();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void ShowUnlocked();
  void ShowLocked();
  void Tint(bool affordable);
  // Drops the dragged unit on the first free build position under the finger, if any, when
  // the gold still covers the price.
  bool PlaceOnPosition();
  // The first build position under the finger, or nullptr.
  GameObject* PositionUnderFinger() const;
  bool CanPayAtDrop() const;
  void Place(GameObject& position);
  void LogPlacement(const GameObject& position, int lane) const;
  // A press while the build-unit tutorial runs: the hand glides to the build position.
  void GuideTutorialPress();
  // While the build-unit tutorial's unit is dragged: over a build position the tutorial marks it
  // and asks the player to let go; off every position it asks to slide on.
  void GuideTutorialDrag();
  // The first placement of the tutorial finishes it and starts the battle.
  void FinishTutorialPlacement();
  // Why a press cannot take a unit: the reason logged for scripts and the hint the player sees.
  struct Refusal {
    std::string_view reason;
    std::string_view hint;
  };
  // Locked, before the battle, jammed, cooling or too dear; none once the battle is over.
  std::optional<Refusal> WhyNot() const;
  // A press that cannot take a unit shows why and logs it.
  void SayWhyNot();
  // Logs the card's state when it changed: locked, blocked, cooling, grey or ready.
  void LogState();

  std::string loggedState_;
  // The build position the tutorial marks, none while the unit is over none.
  Ref<GameObject> guidedPosition_;
};

}  // namespace lanehold
