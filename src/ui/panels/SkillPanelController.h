#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/SkillDataController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class Label;
class Panel;
class TextureWidget;

// The "Skills" panel of the main menu: the three skills side by side, each with its icon (or
// the locked icon and the level that unlocks it), its name, what it does, the seconds its card
// rests after a cast, its effect values, fifteen level pips and an upgrade button priced in gems
// (a locked skill's button shows the level that unlocks it instead). The button can be touched
// only while the skill is unlocked, below its cap and paid for; the skill table's doUpgradeSkill
// buys it. The words shown are template fields and the skill table's descriptions.
class SkillPanelController : public Component {
 public:
  static constexpr int kMaxUpgradeLevel = SkillDataController::kMaxUpgradeLevel;
  static constexpr const char* kLockedIcon = "Textures/Skills/skill_locked";

  // The widgets of one skill's block "Skill_0" + k.
  struct Skill_Assign {
    Ref<GameObject> skillPanel;
    Ref<TextureWidget> iconTexture;
    Ref<Label> skillNameLabel;
    Ref<Label> descriptionLabel;
    Ref<GameObject> skillInfo;  // the effect values, hidden while the skill is locked
    Ref<Label> unlockAtLevelLabel;
    Ref<Label> timeCountdownLabel;
    Ref<GameObject> upgradeProgress;
    std::vector<Ref<TextureWidget>> listUpgradeProgressTexture;  // one pip per level
    Ref<Panel> upgradeSkillButtonPanel;
    Ref<Label> gemRequireLabel;
    // The button's price icon, and the lock it shows in its place while the skill is locked.
    Ref<GameObject> gemIcon;
    Ref<GameObject> lockIcon;
  };
  // The effect labels of each kind of skill.
  struct Skill_01_Assign : Skill_Assign {
    static inline Ref<Label> damageLabel;
  };
  struct Skill_02_Assign : Skill_Assign {
    static inline Ref<Label> freezeTimeLabel;
    static inline Ref<Label> radiusEffectLabel;
  };
  struct Skill_03_Assign : Skill_Assign {
    static inline Ref<Label> damageLabel;
    static inline Ref<Label> rangeLabel;
  };

  // The blocks of skills "01", "02" and "03", in that order.
  std::array<Skill_Assign, 3> listSkillAssign;
  bool isAssign = false;

  // The words of the panel (template fields), each followed by the unlocking level: the note of
  // a locked skill and its button's text.
  std::string unlockAtLevelText = "Unlock at level ";
  std::string lockedButtonText = "Level ";

  static void DescribeFields(FieldList<SkillPanelController>& fields);

  // The panel of the menu now on screen, or nullptr.
  static SkillPanelController* OfMenu();

  void OnOpen();
  // Refreshes the three blocks from the skill table and the gem balance.
  void SetInfo();
  void SetProgressTexture(int value, const std::vector<Ref<TextureWidget>>& pips);
  // Shows the button buyable (and returns true) when the skill is unlocked, below its cap and
  // the gems pay for it; dimmed and untouchable otherwise.
  bool SetUpgradeButton(int requireGem, const Ref<Panel>& upgradeButtonPanel,
                        int currentUpgradeProgress, bool isUnlock);
  // A skill's upgrade button was touched (`touched` lies two levels below "Skill_0" + k).
  void UpgradeSkillButton_OnClick(GameObject& touched);

 protected:
  void Awake() override;

 private:
  void AssignObject();
  void ShowSkill(std::size_t index);
  void ShowPrice(const Skill_Assign& skill, bool unlocked, int price, int unlockAtLevel) const;
  void ShowEffectValues();
  // Whether skill `id`'s next level can be bought now.
  bool CanBuy(std::string_view id) const;
};

// The touch of a skill's upgrade button: the purchase sound, then the panel buys the level.
class UpgradeSkillButton : public Component {
 public:
  static constexpr float kBuyVolume = 0.8f;

  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace lanehold
