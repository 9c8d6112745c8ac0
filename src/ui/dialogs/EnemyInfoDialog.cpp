/*
 * Shows one enemy kind: its card, name, ability text and four stat bars. OnOpen takes the kind
 * from the arguments, stops game time when opened in battle, and fills the widgets from the enemy
 * table while the information side is still hidden. Once the slide-in ends, OnShowComplete moves
 * the card and the information to their marker objects and fades the information in. The widgets
 * found in AssignObjects are shared by all these steps, and each step checks the ones it needs.
 */
#include "ui/dialogs/EnemyInfoDialog.h"

#include <utility>

#include "core/Master.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(EnemyInfoDialog);

namespace {

using StatsType = EnemyDataController::StatsType;

// The stats that have a bar; SliderOf must return a slider for each of them, or that bar is
// silently left as it was.
constexpr StatsType kShownStats[] = {StatsType::Health, StatsType::Damage, StatsType::MoveSpeed,
                                     StatsType::AttackSpeed};

}  // namespace

void EnemyInfoDialog::AssignObjects() {
  GameObject* dialog = &Object();
  enemyCard = RefOf(Master::GetChildByName(dialog, "EnemyCard"));
  enemyInfo = RefOf(Master::GetChildByName(dialog, "EnemyInfo"));
  card = Master::GetComponentOfChild<TextureWidget>(dialog, "Card");
  enemyName = Master::GetComponentOfChild<Label>(dialog, "EnemyNameLabel");
  healthValueSlider = Master::GetComponentOfChild<Slider>(dialog, "ValueHealth");
  damageValueSlider = Master::GetComponentOfChild<Slider>(dialog, "ValueDamage");
  moveSpeedValueSlider = Master::GetComponentOfChild<Slider>(dialog, "ValueMoveSpeed");
  attackSpeedValueSlider = Master::GetComponentOfChild<Slider>(dialog, "ValueAttackSpeed");
  ability = Master::GetComponentOfChild<Label>(dialog, "AbilityLabel");
  pos = {RefOf(Master::GetChildByName(dialog, "SecondPosEnemyCard")),
         RefOf(Master::GetChildByName(dialog, "SecondPosEnemyInfo"))};
  // A template lacking one of these still opens: the error is logged, and the later steps leave
  // out whatever depends on the missing object.
  if (!enemyCard || !enemyInfo || !pos[0] || !pos[1]) {
    Log::Error(
        "enemy information dialog: expected the descendants \"EnemyCard\", \"EnemyInfo\", "
        "\"SecondPosEnemyCard\" and \"SecondPosEnemyInfo\"");
  }
}

void EnemyInfoDialog::OnAwake() {
  ListenToCloseButton();
}

// Returns nothing when the arguments are acceptable, otherwise a description of what was expected.
// A known kind alone passes, as does a known kind followed by kInBattle; an empty list, an unknown
// kind, another second word or a third argument is refused.
std::optional<std::string> EnemyInfoDialog::RefusedArguments(
    const std::vector<std::string>& arguments) {
  const EnemyDataController* enemies = Tables::EnemyData.Get();
  // The emptiness test must come first, as it guards the access to the first argument.
  const bool kind = !arguments.empty() && enemies && enemies->GetEnemyDataByID(arguments[0]);
  const bool from = arguments.size() == 1 || (arguments.size() == 2 && arguments[1] == kInBattle);
  if (kind && from) return std::nullopt;
  return std::string("an enemy kind of the enemy table, then \"") + kInBattle + "\" or nothing";
}

void EnemyInfoDialog::OnOpen(const std::vector<std::string>& arguments,
                             std::function<void()> closeAction) {
  enemyID = arguments.empty() ? std::string() : arguments[0];
  // Only the number of arguments counts here; the second one's text is not compared.
  isOpenInGameplay = arguments.size() >= 2;
  if (isOpenInGameplay) {
    // The battle waits while the player reads; closing the dialog lets it go on.
    Engine& engine = GetEngine();
    engine.GetClock().SetTimeScale(0);
    // In battle the caller's closeAction is replaced by the one that restarts time, so it does not
    // run. The lambda captures the engine and not the dialog, as it runs when the dialog is
    // closing.
    DialogController::OnOpen(arguments, [&engine] { engine.GetClock().SetTimeScale(1); });
  } else {
    DialogController::OnOpen(arguments, std::move(closeAction));
  }
  if (enemyCard) enemyCard->SetActive(true);
  // Stays hidden during the slide-in; OnShowComplete brings it up.
  if (enemyInfo) enemyInfo->SetActive(false);
  ShowKind();
}

void EnemyInfoDialog::ShowKind() {
  const EnemyDataController* enemies = Tables::EnemyData.Get();
  const EnemyDataController::EnemyData* row =
      enemies ? enemies->GetEnemyDataByID(enemyID) : nullptr;
  if (!row) {
    Log::Error("enemy information dialog: the enemy table has no kind \"" + enemyID + "\"");
    // An empty record clears the name and ability, so nothing of an earlier kind remains; the card
    // picture is left as it was.
    enemyData = {};
  } else {
    enemyData = *row;
    if (card) card->texture = "Textures/Characters/Enemies/Enemy_" + enemyID + "/Card";
  }
  SetText(enemyName, enemyData.EnemyName);
  SetText(ability, enemyData.Ability);
  for (const StatsType stat : kShownStats) SetStatsSlider(stat);
}

void EnemyInfoDialog::SetStatsSlider(StatsType statsType) {
  const EnemyDataController* enemies = Tables::EnemyData.Get();
  const Ref<Slider> bar = SliderOf(statsType);
  if (!enemies || !bar) return;
  // The table's percentage is divided by 100 to give the bar a fraction: 25 percent sets it to
  // 0.25.
  bar->SetValue(
      enemies->CalcPercentStatsValue(statsType, EnemyDataController::StatOf(enemyData, statsType)) /
      100);
}

Ref<Slider> EnemyInfoDialog::SliderOf(StatsType statsType) const {
  switch (statsType) {
    case StatsType::Health:
      return healthValueSlider;
    case StatsType::Damage:
      return damageValueSlider;
    case StatsType::MoveSpeed:
      return moveSpeedValueSlider;
    case StatsType::AttackSpeed:
      return attackSpeedValueSlider;
    // Range has no bar in this dialog, so it falls through to the empty reference, which
    // SetStatsSlider ignores.
    case StatsType::Range:
      break;
  }
  return {};
}

void EnemyInfoDialog::OnShowComplete() {
  if (!enemyInfo) return;
  enemyInfo->SetActive(true);
  if (enemyCard && pos[0]) {
    // The markers are descendants of the dialog and travel with it, so their world positions are
    // read only now that the slide-in has ended. The tweens run in real time because the battle's
    // time scale may be 0, at which a game-time tween would not advance.
    MoveTo(enemyCard, pos[0]->Position(), Space::World, RealTimeTween(kSidesSeconds));
  }
  if (pos[1]) MoveTo(enemyInfo, pos[1]->Position(), Space::World, RealTimeTween(kSidesSeconds));
  if (auto* panel = enemyInfo->GetComponent<Panel>()) {
    // Lasts as long as the moves, so the information is fully opaque just as it arrives.
    TweenOptions fade = RealTimeTween(kSidesSeconds);
    fade.ease = Ease::Linear;
    FadePanelTo(panel->RefAs<Panel>(), 1, std::move(fade));
  }
}

}  // namespace lanehold
