/*
 * Runs one unit card: a repeating check keeps its look and isCanSelect in step with gold, cooldown
 * and the enemy block, while a press, drag and drop turn it into a placed unit. OnTouchIn creates
 * the unit, OnTouching moves it with the finger, and OnTouchUp either places it or destroys it.
 * isSelected marks a drag of this card, so touches meant for other cards pass it by. Gold is
 * looked at again at the drop, and only Place pays and starts the cooldown. While the build
 * tutorial runs, the same touches also move its steps.
 */
#include "battle/cards/UnitSelect.h"

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "battle/units/UnitController.h"
#include "core/EffectController.h"
#include "core/GameCameras.h"
#include "core/HintToast.h"
#include "core/Master.h"
#include "core/TouchController.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/Profile.h"
#include "profile/TutorialController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(UnitSelect);

namespace {

constexpr Color kGrey{159.0f / 255, 159.0f / 255, 159.0f / 255, 1};
constexpr Color kPriceAffordable{1, 237.0f / 255, 0, 1};
constexpr Color kPriceTooDear{1, 0, 0, 1};
constexpr Color kLockedIcon{1, 1, 1, 0.7f};
constexpr float kDropSeconds = 0.3f;

// Walks the whole tree below the object and takes every sprite on each object, so that Tint can
// recolour the card as one.
void CollectSprites(GameObject& object, std::vector<Ref<SpriteRenderer>>& sprites) {
  for (const auto& component : object.Components()) {
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get())) {
      sprites.push_back(sprite->RefAs<SpriteRenderer>());
    }
  }
  for (const auto& child : object.Children()) CollectSprites(*child, sprites);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A missing part comes back as an empty Ref, which SetShown ignores, so a card template may leave
// it out.
Ref<GameObject> Part(GameObject& card, std::string_view name) {
  GameObject* found = Master::GetChildByName(&card, name);
  return found ? found->SelfRef() : Ref<GameObject>();
}

// True also means that Profile::Tutorial is set, which is why callers use it without a check of
// their own after this test.
bool TutorialRunsBuildUnit() {
  const TutorialController* tutorial = Profile::Tutorial.Get();
  return tutorial && tutorial->IsRunning(TutorialsIndex::BuildUnitInGameplay);
}

}  // namespace

void UnitSelect::Awake() {
  On(TouchController::kTouchInMessage, [this](const Message&) { OnTouchIn(); });
}

void UnitSelect::Start() {
  isDoingTutorialBuildUnit = TutorialRunsBuildUnit();
}

void UnitSelect::OnDestroy() {
  CancelRepeatingInvocations();
  StopAllDelayedActions();
  if (!Master::Touch) return;
  Master::Touch->RemoveTouchEvent(TouchController::TouchType::Touching,
                                  TouchAction(*this, &UnitSelect::OnTouching));
  Master::Touch->RemoveTouchEvent(TouchController::TouchType::TouchUp,
                                  TouchAction(*this, &UnitSelect::OnTouchUp));
}

void UnitSelect::SetInfo() {
  // Must come first: the steps below write to the icon, price and countdown references that it
  // fills.
  FindParts();
  pf_unit = Master::GetUnitPrefabByID(unitData.UnitID);
  if (!pf_unit) {
    Log::Error("the card of unit \"" + unitData.UnitID + "\" has no template \"Prefabs/" +
               "Characters/Units/Unit_" + unitData.UnitID + "\"");
  }
  if (isLock) {
    ShowLocked();
  } else {
    ShowUnlocked();
  }
  if (countdown) countdown->Object().SetActive(false);
  // Gold and the enemy block live in GameplayController and nothing here is told when they change,
  // so the card looks again every kCheckPeriod.
  GetEngine().GetScheduler().ScheduleRepeating(SelfRef(), kCheckPeriod, kCheckPeriod,
                                               [this] { CheckCanSelect(); });
  AddEvent();
}

void UnitSelect::FindParts() {
  GameObject& card = Object();
  // Keeps a second SetInfo from listing each sprite twice.
  listSprite.clear();
  CollectSprites(card, listSprite);
  iconSprite = Master::GetComponentOfChild<SpriteRenderer>(&card, "Icon");
  priceLabel = Master::GetComponentOfChild<Label>(&card, "PriceLabel");
  priceRoot = Part(card, "Price");
  countdown = Master::GetComponentOfChild<TextureWidget>(&card, "BGCountdown");
  blockByZombie = Part(card, "BlockByEnemy");
  SetShown(blockByZombie, false);
}

void UnitSelect::ShowUnlocked() {
  if (iconSprite)
    iconSprite->sprite = "Textures/Characters/Units/Unit_" + unitData.UnitID + "/Icon";
  if (priceLabel) priceLabel->text = std::to_string(unitData.Price);
  SetShown(priceRoot, true);
}

void UnitSelect::ShowLocked() {
  if (iconSprite) {
    iconSprite->sprite = "Textures/Characters/Units/UnitIconLock";
    // This colour lasts, because CheckCanSelect returns before Tint for a locked card.
    iconSprite->SetColor(kLockedIcon);
  }
  SetShown(priceRoot, false);
}

void UnitSelect::AddEvent() {
  if (isLock || !Master::Touch) return;
  Master::Touch->AddTouchEvent(TouchController::TouchType::Touching,
                               TouchAction(*this, &UnitSelect::OnTouching));
  Master::Touch->AddTouchEvent(TouchController::TouchType::TouchUp,
                               TouchAction(*this, &UnitSelect::OnTouchUp));
}

void UnitSelect::CheckCanSelect() {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  const bool blocked = gameplay && gameplay->isBlockUnitSelectByEnemy;
  SetShown(blockByZombie, blocked);
  // Leaves before Tint, so a blocked card keeps the colours it had and shows the block only
  // through its BlockByEnemy part.
  if (isLock || blocked) {
    isCanSelect = false;
    LogState();
    return;
  }
  // Gold equal to the price is enough: 50 gold buys a unit of price 50. The tint follows gold
  // alone, so a cooling card that can be paid for stays white under its overlay.
  const bool affordable = gameplay && gameplay->gold >= unitData.Price;
  isCanSelect = affordable && !isCountingdown;
  Tint(affordable);
  LogState();
}

void UnitSelect::Tint(bool affordable) {
  for (const auto& sprite : listSprite) {
    if (sprite) sprite->SetColor(affordable ? Color::White() : kGrey);
  }
  if (priceLabel) priceLabel->SetColor(affordable ? kPriceAffordable : kPriceTooDear);
}

void UnitSelect::LogState() {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  // The first match wins, so a cooling card that is also too dear is logged as "cooling".
  const char* state = isLock                                           ? "locked"
                      : gameplay && gameplay->isBlockUnitSelectByEnemy ? "blocked"
                      : isCountingdown                                 ? "cooling"
                      : !gameplay || gameplay->gold < unitData.Price   ? "grey"
                                                                       : "ready";
  // Only a change is logged; without this test the repeating check would write an event every
  // period.
  if (loggedState_ == state) return;
  loggedState_ = state;
  GetEngine().Events().Emit("card", {{"id", static_cast<std::int64_t>(Object().InstanceId())},
                                     {"unit", unitData.UnitID},
                                     {"state", loggedState_}});
}

void UnitSelect::OnTouchIn() {
  // The tutorial may have ended by another card's placement.
  isDoingTutorialBuildUnit = !isLock && isDoingTutorialBuildUnit && TutorialRunsBuildUnit();
  // A tutorial press skips the isCanSelect and isGameStart tests. The price still counts, since
  // CanPayAtDrop runs at the drop.
  if (isDoingTutorialBuildUnit) {
    GuideTutorialPress();
  } else if (!isCanSelect || !Master::isGameStart) {
    SayWhyNot();
    return;
  }
  Master::PlaySoundButtonClick();
  CreateUnit();
}

// Pairs the reason for the event log with the key of the hint shown to the player. The order
// decides when several reasons hold: a cooling card pressed during an enemy block says "jammed".
// Empty means the press is passed over in silence.
std::optional<UnitSelect::Refusal> UnitSelect::WhyNot() const {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  if (isLock) return Refusal{"locked", "card_locked"};
  if (Master::isLevelComplete) return std::nullopt;  // the battle is over: nothing to place for
  if (!Master::isGameStart) return Refusal{"before_start", "card_before_start"};
  if (gameplay && gameplay->isBlockUnitSelectByEnemy) return Refusal{"jammed", "card_blocked"};
  if (isCountingdown) return Refusal{"cooling", "card_cooling"};
  return Refusal{"grey", "card_not_enough_gold"};
}

void UnitSelect::SayWhyNot() {
  const std::optional<Refusal> refusal = WhyNot();
  if (!refusal) return;
  Engine& engine = GetEngine();
  HintToast::Values values;
  // Only the hint about gold is given a value, the price as text.
  if (refusal->reason == "grey") values.emplace_back("price", std::to_string(unitData.Price));
  HintToast::Show(engine, refusal->hint, values);
  engine.Events().Emit("card_refused",
                       {{"unit", unitData.UnitID}, {"reason", std::string(refusal->reason)}});
}

void UnitSelect::GuideTutorialPress() {
  // An empty position matches "none under the finger", so after this press GuideTutorialDrag stays
  // quiet until the finger reaches a build position.
  guidedPosition_ = {};
  Profile::Tutorial->GoToNextStep(3);
}

void UnitSelect::GuideTutorialDrag() {
  if (!isDoingTutorialBuildUnit || !TutorialRunsBuildUnit()) return;
  GameObject* position = PositionUnderFinger();
  // OnTouching calls this repeatedly during a drag, so the tutorial is moved only on a change:
  // reaching position A asks for step 4 on A, sliding on to B asks for it on B, and leaving both
  // goes back to step 3.
  if (position == guidedPosition_.Get()) return;
  guidedPosition_ = position ? position->SelfRef() : Ref<GameObject>();
  if (position) {
    Profile::Tutorial->CheckAndShowStepOn(TutorialsIndex::BuildUnitInGameplay, 4, *position);
  } else {
    Profile::Tutorial->GoToNextStep(3);
  }
}

void UnitSelect::CreateUnit() {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  // Returns with isSelected still false, so the drag and the release ignore a press that made no
  // unit.
  if (!pf_unit || !gameplay || !gameplay->unitsRoot) return;
  if (Battle::Lane) Battle::Lane->ShowUnitPositionsAvailable();
  unit = GetEngine().Instantiate(*pf_unit, gameplay->unitsRoot.Get());
  // Drawn with the card row while it is dragged, so that it shows above the cards.
  unit->SetLayerOfTree(GameCameras::kCardRowLayer);
  if (gameplay->myCamera) {
    unit->SetPosition(gameplay->myCamera->ScreenToWorld(GetEngine().GetInput().PointerPosition()));
  }
  isSelected = true;
}

void UnitSelect::OnTouching() {
  if (!isSelected || !Master::Touch) return;
  if (unit) unit->SetPosition(Master::Touch->mousePositionGameplay);
  if (Battle::Lane)
    Battle::Lane->ChangeColorPosition(Master::Touch->listGameObjectsAtMousePosition);
  GuideTutorialDrag();
}

void UnitSelect::OnTouchUp() {
  if (!isSelected) return;
  // A failed drop costs nothing, since gold and cooldown are handled only in Place. The
  // "drop_refused" event is kept for a release away from any build position; a drop on a position
  // that fails for lack of gold does not emit it.
  if (!PlaceOnPosition()) {
    if (unit) GetEngine().Destroy(unit);
    if (!PositionUnderFinger())
      GetEngine().Events().Emit("drop_refused", {{"unit", unitData.UnitID}});
    // isDoingTutorialBuildUnit is left set, so the next press is guided again.
    if (TutorialRunsBuildUnit()) Profile::Tutorial->GoToPreviousStep(2);
  }
  // Runs after both outcomes, and only now, because placing and logging still need `unit`.
  // Clearing the reference does not destroy a placed unit.
  isSelected = false;
  unit = {};
  guidedPosition_ = {};
  if (Battle::Lane) Battle::Lane->HideUnitPosition();
}

bool UnitSelect::PlaceOnPosition() {
  // Place uses Battle::Lane and `unit` without checking them, so both are tested here.
  if (!unit || !Battle::Lane) return false;
  GameObject* position = PositionUnderFinger();
  if (!position || !CanPayAtDrop()) return false;
  Place(*position);
  return true;
}

GameObject* UnitSelect::PositionUnderFinger() const {
  if (!Master::Touch) return nullptr;
  // The first tagged object in the router's list wins when several lie under the finger.
  for (const auto& object : Master::Touch->listGameObjectsAtMousePosition) {
    if (object && object->CompareTag("UnitPosition")) return object.Get();
  }
  return nullptr;
}

bool UnitSelect::CanPayAtDrop() const {
  // The card's look is refreshed only every kCheckPeriod: another card may have spent the gold
  // since the press.
  const GameplayController* gameplay = Battle::Gameplay.Get();
  return gameplay && gameplay->gold >= unitData.Price;
}

void UnitSelect::Place(GameObject& position) {
  const int lane = LaneController::LaneOfPosition(position);
  // Undoes the card row layer set in CreateUnit, so the unit is drawn with the battle again.
  unit->SetLayerOfTree(GameCameras::kBattleLayer);
  Battle::Lane->SetUnitAtPosition(position, *unit);
  Battle::Lane->SetCharacterAtLane(*unit, lane);
  unit->SetAlias(LaneController::UnitAliasAt(position));
  if (auto* controller = unit->GetComponent<UnitController>()) {
    // The lane is set before the controller is activated, so the unit does not become active with
    // a stale lane.
    controller->status.CurrentLane = lane;
    controller->SetActive(true);
  }
  TweenOptions drop;
  drop.duration = kDropSeconds;
  // The unit glides from where the finger let go to the build position; it is already registered
  // in its lane and activated while it moves.
  MoveTo(unit, position.Position(), Space::World, std::move(drop));
  LogPlacement(position, lane);
  if (GameplayController* gameplay = Battle::Gameplay.Get()) {
    gameplay->AddGold(-unitData.Price, "unit_placed");
  }
  Master::PlaySound("snd_unitSet" + std::to_string(GetEngine().GetRandom().Range(1, 3)));
  StartCountdown();
  FinishTutorialPlacement();
}

void UnitSelect::FinishTutorialPlacement() {
  TutorialController* tutorial = Profile::Tutorial.Get();
  // An ordinary placement ends here; only the one that finishes the tutorial goes on to start the
  // battle.
  if (!tutorial || !tutorial->CheckAndFinishTutorial(TutorialsIndex::BuildUnitInGameplay)) return;
  isDoingTutorialBuildUnit = false;
  // Cleared before StartBattle, as WhyNot reads this flag as the battle being over.
  Master::isLevelComplete = false;
  if (GameplayController* gameplay = Battle::Gameplay.Get()) gameplay->StartBattle();
}

void UnitSelect::LogPlacement(const GameObject& position, int lane) const {
  // The id is the placed unit's, whereas "card" events carry the card's own.
  GetEngine().Events().Emit(
      "unit_placed",
      {{"id", static_cast<std::int64_t>(unit->InstanceId())},
       {"unit", unitData.UnitID},
       {"lane", static_cast<std::int64_t>(lane)},
       {"position", static_cast<std::int64_t>(LaneController::PlaceOfPosition(position))}});
}

void UnitSelect::StartCountdown() {
  isCountingdown = true;
  // Closes the card at once; waiting for the next CheckCanSelect would let a quick second press
  // through.
  isCanSelect = false;
  // Serves both the drained overlay and the case without one. It holds a Ref because the card may
  // be gone when the drain ends. isCanSelect is left to the next CheckCanSelect, which looks at
  // the gold again.
  const auto finished = [self = RefAs<UnitSelect>()] {
    if (!self) return;
    self->isCountingdown = false;
    if (self->countdown) {
      self->countdown->SetFillAmount(1);
      self->countdown->Object().SetActive(false);
    }
    self->LogState();
  };
  // Logged before `finished` can run, so "cooling" appears in the log even when the cooldown ends
  // at once.
  LogState();
  if (!Master::Effect || !countdown) {
    finished();
    return;
  }
  countdown->Object().SetActive(true);
  Master::Effect->Fill(countdown, unitData.TimeCountdownSelect, 1, 0, finished);
}

}  // namespace lanehold
