/*
 * Takes one skill card from press to cooldown. SetInfo draws the card and registers its router
 * actions; an accepted press creates the skill object, OnTouching passes each held frame to its
 * behaviour, and OnTouchUp starts the cooldown only if the behaviour's Set returns true. Both
 * router actions also run for touches that began elsewhere, so isSelected tells the card whether
 * the drag is its own.
 */
#include "battle/cards/SkillSelect.h"

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "battle/skills/SkillController.h"
#include "core/EffectController.h"
#include "core/Master.h"
#include "core/TouchController.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(SkillSelect);

namespace {

constexpr Color kLockedIcon{1, 1, 1, 0.7f};
// The skill that is laid on a build position, so the free ones show while it is carried.
constexpr const char* kChargeSkill = "01";

}  // namespace

void SkillSelect::Awake() {
  On(TouchController::kTouchInMessage, [this](const Message&) { OnTouchIn(); });
}

void SkillSelect::Start() {
  isCanSelect = true;
  pf_skill = Master::GetSkillPrefabByID(skillData.SkillID);
  if (!pf_skill) {
    Log::Error("the card of skill \"" + skillData.SkillID + "\" has no template \"Prefabs/" +
               "Skills/Skill_" + skillData.SkillID + "\"; it casts nothing");
  }
}

// The actions are given by the same object and methods as in AddEvent; one added there must also
// be removed here, or the router would keep an action of a destroyed card.
void SkillSelect::OnDestroy() {
  StopAllDelayedActions();
  if (!Master::Touch) return;
  Master::Touch->RemoveTouchEvent(TouchController::TouchType::Touching,
                                  TouchAction(*this, &SkillSelect::OnTouching));
  Master::Touch->RemoveTouchEvent(TouchController::TouchType::TouchUp,
                                  TouchAction(*this, &SkillSelect::OnTouchUp));
}

void SkillSelect::SetInfo() {
  icon = Master::GetComponentOfChild<SpriteRenderer>(&Object(), "Icon");
  countdown = Master::GetComponentOfChild<TextureWidget>(&Object(), "Countdown");
  if (icon && isLock) {
    icon->sprite = "Textures/Skills/skill_locked";
    icon->SetColor(kLockedIcon);
  } else if (icon) {
    const std::string& id = skillData.SkillID;
    // Skill "01" gives "Textures/Skills/Skill_01/Skill_01_Icon".
    icon->sprite = "Textures/Skills/Skill_" + id + "/Skill_" + id + "_Icon";
  }
  if (countdown) countdown->Object().SetActive(false);
  AddEvent();
}

void SkillSelect::AddEvent() {
  if (isLock || !Master::Touch) return;
  Master::Touch->AddTouchEvent(TouchController::TouchType::Touching,
                               TouchAction(*this, &SkillSelect::OnTouching));
  Master::Touch->AddTouchEvent(TouchController::TouchType::TouchUp,
                               TouchAction(*this, &SkillSelect::OnTouchUp));
}

void SkillSelect::OnTouchIn() {
  if (!isCanSelect || isCountingdown || isLock || !Master::isGameStart || !pf_skill) {
    LogRefusal();
    return;
  }
  // Stays set even when CreateSkill makes nothing. OnTouching and OnTouchUp then find no
  // behaviour, and the release just clears the flag without a cooldown.
  isSelected = true;
  Master::PlaySound("snd_click");
  if (skillData.SkillID == kChargeSkill && Battle::Lane) Battle::Lane->ShowUnitPositionsAvailable();
  CreateSkill();
}

void SkillSelect::LogRefusal() const {
  // The first match wins: a cooling card pressed before the battle reports "before_start", and one
  // pressed after the level is complete reports nothing.
  const char* reason = isLock                    ? "locked"
                       : Master::isLevelComplete ? nullptr
                       : !Master::isGameStart    ? "before_start"
                       : isCountingdown          ? "cooling"
                                                 : nullptr;
  if (!reason) return;
  GetEngine().Events().Emit("card_refused",
                            {{"skill", skillData.SkillID}, {"reason", std::string(reason)}});
}

void SkillSelect::CreateSkill() {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  if (!gameplay || !gameplay->skillsRoot) return;
  skill = GetEngine().Instantiate(*pf_skill, gameplay->skillsRoot.Get());
  if (gameplay->myCamera) {
    // Puts the skill under the pointer at once instead of leaving it at the template's position
    // until the first OnTouching.
    skill->SetPosition(gameplay->myCamera->ScreenToWorld(GetEngine().GetInput().PointerPosition()));
  }
  if (!SkillBehaviour()) {
    Log::Error("the template \"Prefabs/Skills/Skill_" + skillData.SkillID +
               "\" carries no skill behaviour; the cast is dropped");
    GetEngine().Destroy(skill);
    // With the reference cleared, OnTouchUp finds no behaviour and starts no cooldown.
    skill = {};
  }
}

SkillController* SkillSelect::SkillBehaviour() const {
  return skill ? skill->GetComponentInChildren<SkillController>(true) : nullptr;
}

void SkillSelect::OnTouching() {
  if (!isSelected) return;
  if (SkillController* behaviour = SkillBehaviour()) behaviour->OnChoosingPosition();
}

void SkillSelect::OnTouchUp() {
  if (!isSelected) return;
  SkillController* behaviour = SkillBehaviour();
  if (behaviour && behaviour->Set()) StartCountdown();
  isSelected = false;
  // Only lets go of the reference; the object is not destroyed here, and the next press makes a
  // new one.
  skill = {};
}

void SkillSelect::StartCountdown() {
  isCountingdown = true;
  // With nothing to drain, the cooldown ends at once; otherwise isCountingdown would stay set and
  // the card would refuse every later press.
  if (!Master::Effect || !countdown) {
    FinishCountdown();
    return;
  }
  countdown->Object().SetActive(true);
  // The callback holds a Ref instead of a bare pointer, because the card may be destroyed while
  // the overlay drains.
  Master::Effect->Fill(countdown, skillData.TimeCountdown, 1, 0, [self = RefAs<SkillSelect>()] {
    if (self) self->FinishCountdown();
  });
}

void SkillSelect::FinishCountdown() {
  isCountingdown = false;
  if (countdown) {
    // The drain ends at 0; resetting to 1 while the overlay is being hidden lets the next cooldown
    // open with a full one.
    countdown->SetFillAmount(1);
    countdown->Object().SetActive(false);
  }
  GetEngine().Events().Emit(
      "skill_ready",
      {{"id", static_cast<std::int64_t>(Object().InstanceId())}, {"skill", skillData.SkillID}});
}

}  // namespace lanehold
