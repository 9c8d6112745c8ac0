#pragma once

#include <memory>

#include "data/SkillDataController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class SkillController;
class SpriteRenderer;
class Template;
class TextureWidget;

// One card of the battle's row of skill cards. Pressing it while the battle runs makes the
// skill's object, which follows the finger; letting go casts the skill there. A cast that takes
// starts the card's cooldown, drawn as a radial overlay draining over the icon; a blast charge
// let go outside a build position is taken back and the card stays ready. Locked cards show
// the padlock and ignore presses.
class SkillSelect : public Component {
 public:
  SkillDataController::SkillData skillData;
  Ref<SpriteRenderer> icon;
  Ref<TextureWidget> countdown;
  bool isCountingdown = false;
  bool isSelected = false;  // a skill object follows the finger
  bool isCanSelect = false;
  bool isLock = false;  // set before SetInfo
  std::shared_ptr<const Template> pf_skill;
  Ref<GameObject> skill;

  // Builds the card's look for `skillData` and `isLock` and registers its touch actions.
  void SetInfo();
  // Registers the card's two actions with the touch router (none for a locked card).
  void AddEvent();
  // Shows the overlay full and drains it over TimeCountdown / 2 seconds of game time.
  void StartCountdown();
  void OnTouchIn();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The touch router's actions: every frame the finger is down, and any finger-up.
  void OnTouching();
  void OnTouchUp();
  // Logs why a press cast nothing: locked, before the battle or cooling. Nothing once the
  // battle is over, nor for a card whose skill has no template (reported when the card starts).
  void LogRefusal() const;
  void CreateSkill();
  SkillController* SkillBehaviour() const;
  void FinishCountdown();
};

}  // namespace lanehold
