/*
 * Carries a coin from its jump to the gold counter. Start remembers the starting height and pushes
 * the body, Update removes the body once the coin falls below that height, and a tap replaces the
 * physics with a tween whose end pays the gold and destroys the object. The handle of the dropping
 * zombie decides when an untapped coin changes from the battlefield to the HUD. One flag keeps
 * that move from happening twice, another does the same for the collection.
 */
#include "battle/coins/GoldDrop.h"

#include <cstdint>
#include <optional>
#include <string>

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "core/AudioController.h"
#include "core/GameCameras.h"
#include "core/Master.h"
#include "core/TouchController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"
#include "platform/widgets/Label.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "profile/TutorialController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(GoldDrop);

Vec2 GoldDrop::DrawPush(Random& random) {
  const int sideways = kSidewaysPushes[static_cast<std::size_t>(
      random.Range(0, static_cast<int>(kSidewaysPushes.size())))];
  // The upper bound is exclusive, so the + 1 is what lets 69 be drawn.
  const int upwards = random.Range(kLowestUpwardPush, kHighestUpwardPush + 1);
  return {static_cast<float>(sideways), static_cast<float>(upwards)};
}

void GoldDrop::Awake() {
  On(TouchController::kTouchInMessage, [this](const Message&) { OnTouchIn(); });
}

void GoldDrop::DropFrom(const SpriteRenderer& zombie) {
  dropper_ = zombie.Object().SelfRef();
  Object().SetLayer(GameCameras::kBattleLayer);
  if (auto* sprite = Object().GetComponent<SpriteRenderer>()) {
    sprite->sortingOrder = zombie.sortingOrder - 1;
  }
}

void GoldDrop::Start() {
  if (!dropper_) MoveToHud();
  rgBody2d = Object().GetComponentRef<RigidBody>();
  firstY = Object().Position().y;
  SetMove();
  GetEngine().Events().Emit("coin_dropped",
                            {{"id", static_cast<std::int64_t>(Object().InstanceId())}});
  PointOutFirstCoin();
}

void GoldDrop::PointOutFirstCoin() {
  TutorialController* tutorial = Profile::Tutorial.Get();
  if (!tutorial || !tutorial->CheckAndStartTutorial(TutorialsIndex::TapGoldDrop)) return;
  tutorial->CheckAndShowStepOn(TutorialsIndex::TapGoldDrop, 0, Object());
  GetEngine().Events().Emit("hint", {{"id", static_cast<std::int64_t>(Object().InstanceId())},
                                     {"hint", std::string("coin")}});
}

void GoldDrop::MoveToHud() {
  if (onHud_) return;
  // Set before the HUD is looked up, so that a missing HUD is logged once and not again on every
  // Update.
  onHud_ = true;
  const BattleScreen* screen = Battle::Screen.Get();
  GameObject* hud = screen ? screen->CoinLayer() : nullptr;
  if (!hud) {
    Log::Error("gold drop: the battle has no HUD to put the coin on");
    return;
  }
  Object().SetLayer(GameCameras::kScreenLayer);
  Object().SetParent(hud, true);
  if (auto* sprite = Object().GetComponent<SpriteRenderer>()) sprite->sortingOrder = 0;
}

void GoldDrop::SetMove() {
  if (RigidBody* body = rgBody2d.Get()) body->AddForce(DrawPush(GetEngine().GetRandom()));
}

void GoldDrop::Update() {
  // The handle turns empty when the zombie's object is destroyed, and this check on every frame is
  // what notices it. After the first move MoveToHud returns at once.
  if (!dropper_) MoveToHud();
  // The push sends the coin up first, so it gets below its starting height only on the way down.
  // The strict comparison keeps the body while the coin is still exactly at firstY.
  if (rgBody2d && Object().Position().y < firstY) RemoveBody();
}

void GoldDrop::RemoveBody() {
  if (rgBody2d) GetEngine().DestroyComponent(Ref<Component>(rgBody2d));
  // Cleared at once, so that a later Update or a tap on a coin already lying there finds no body
  // to remove.
  rgBody2d = {};
}

void GoldDrop::OnTouchIn() {
  if (collecting_) return;
  collecting_ = true;
  Object().SetName(kCollectedName);
  if (TutorialController* tutorial = Profile::Tutorial.Get())
    tutorial->CheckAndFinishTutorial(TutorialsIndex::TapGoldDrop);
  MoveToHud();  // the counter is on the HUD, above the battlefield
  // The flight is a tween; gravity must not pull against it.
  RemoveBody();
  Master::PlaySound("snd_getGold");
  const BattleScreen* screen = Battle::Screen.Get();
  // Without a screen or a counter position the target is the coin's own place: it stays there for
  // the 0.7 s of the flight and then pays as usual.
  const Vec2 counter =
      (screen ? screen->GoldCounterPosition() : std::nullopt).value_or(Object().Position());
  TweenOptions flight;
  flight.duration = kFlightToCounterSeconds;
  flight.onComplete = [this] { Collect(); };
  MoveTo(Object().SelfRef(), counter, Space::World, flight);
}

void GoldDrop::Collect() {
  if (GameplayController* gameplay = Battle::Gameplay.Get())
    gameplay->AddGold(StatsController::GoldPerCoin, "coin");
  GetEngine().Events().Emit("coin_collected",
                            {{"id", static_cast<std::int64_t>(Object().InstanceId())},
                             {"gold", static_cast<std::int64_t>(StatsController::GoldPerCoin)}});
  // Last, because the event above still reads the object's id.
  GetEngine().Destroy(Object().SelfRef());
}

}  // namespace lanehold
