/*
 * Runs a unit from its first frame to its removal. Awake finds the unit's parts and hooks the
 * touch and trigger messages, Start copies the table row into data and fills health and magazine,
 * and SetActive(true) starts the repeating ticks that hand this object to the shooting, health and
 * upgrade helpers. The shooting and health helpers call back into the unit's Shoot, Idle and Dead,
 * and share its state_, status and data. A shot is counted, played and turned into a bullet at
 * once or after a delay, and LateUpdate picks the picture that fits the state.
 */
#include "battle/units/UnitController.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/BulletController.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "core/Master.h"
#include "core/TouchController.h"
#include "data/Tables.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/Profile.h"
#include "profile/TutorialController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(UnitController);

namespace {

constexpr int kDraggedSortingOrder = 1000;
// A placed unit at local y 100 gets order -1100 and one at y -250 gets -750, so the lower one is
// in front. Both stay under the dragged unit's 1000 as long as y is above -2000.
constexpr int kPlacedSortingBase = -1000;
// World units between the unit's origin and the hand of a tutorial about it.
constexpr float kTutorialArrowDrop = 0.13f;
// Seconds from the reload tutorial's end to the tutorial on lost units.
constexpr float kAllowedDeadTutorialDelay = 5;

// The picture folder and animation state of what the unit does; none before its first frame.
const char* StateName(UnitController::State state) {
  switch (state) {
    case UnitController::State::Idle:
      return "Idle";
    case UnitController::State::Shoot:
      return "Shoot";
    case UnitController::State::Reload:
      return "Reload";
    case UnitController::State::Dead:
      return "Dead";
    case UnitController::State::None:
      break;
  }
  return "";
}

// A missing part gives an empty Ref, which SetShown and the choice of spawn point in CreateBullet
// both accept.
Ref<GameObject> Part(GameObject& unit, std::string_view name) {
  GameObject* found = Master::GetChildByName(&unit, name);
  return found ? found->SelfRef() : Ref<GameObject>();
}

}  // namespace

void UnitController::Awake() {
  AssignObject();
  On(TouchController::kTouchInMessage, [this](const Message&) { OnTouchIn(); });
  On(TouchController::kTouchingMessage, [this](const Message&) { OnTouching(); });
  On(Physics::kTriggerEnterMessage, [this](const Message& message) {
    const auto* other = message.PayloadAs<Ref<GameObject>>();
    if (other && *other) UnitHealth::StruckBy(*this, **other);
  });
}

// The order matters: the overlay is attached before its parts are looked up by name, and life_ is
// built after them because it takes the freezeEffect found there.
void UnitController::AssignObject() {
  GameObject& self = Object();
  animator = self.GetComponentRef<Animator>();
  animations_ = AnimationWatcher(animator, SelfRef());
  spriteRenderer = Master::GetComponentOfChild<SpriteRenderer>(&self, "Sprite");
  general = CharacterLife::AddOverlay(self, "Characters/Units/General");
  FindOverlayParts();
  life_ = CharacterLife(SelfRef(), animator, freezeEffect);
  SetShown(healthShootBar, false);
}

void UnitController::FindOverlayParts() {
  GameObject& self = Object();
  normalSpawnBullet = Part(self, "NormalSpawnBullet");
  upgradeSpawnBullet = Part(self, "UpgradeSpawnBullet");
  healthShootBar = Part(self, "HealthShootBar");
  health_ = UnitHealth(Master::GetComponentOfChild<Slider>(&self, "HealthBar"));
  shootBar = Master::GetComponentOfChild<Slider>(&self, "ShootBar");
  reloadAlert = Part(self, "ReloadAlert");
  upgradeAlert = Part(self, "UpgradeAlert");
  upgradeBar = Master::GetComponentOfChild<Slider>(&self, "UpgradeBar");
  upgrade_ = UnitUpgrade(Master::GetComponentOfChild<AudioSource>(&self, "UpgradeBar"));
  priceUpgrade = Master::GetComponentOfChild<Label>(&self, "PriceLabelUpgrade");
  freezeEffect = Master::GetComponentOfChild<TextureWidget>(&self, "FreezeEffect");
}

void UnitController::Start() {
  const UnitDataController* table = Tables::UnitData.Get();
  auto fighting = table ? table->GetUnitDataWithUpgradeByID(unitID) : std::nullopt;
  // Without a row there is no health, range or damage to fight with, so the unit goes before it
  // registers for touches or runs OnStart.
  if (!fighting) {
    Log::Error("unit \"" + unitID + "\" has no row in the unit table; it is taken away");
    GetEngine().Destroy(Object().SelfRef());
    return;
  }
  data = std::move(*fighting);
  status.CurrentHealth = data.Health;
  // A magazine size of -1 means no limit. CurrentAmmo then starts at -1 as well, and the checks
  // for an empty magazine look at the size so as not to take that for empty.
  status.CurrentAmmo = data.NumberOfAmmoToReload;
  Idle();
  // Comes after data is filled because a kind may change it: Unit01 multiplies Damage by its
  // share, so 40 at a share of 0.5 becomes 20 a bullet.
  OnStart();
  RegisterTouchUp();
}

void UnitController::RegisterTouchUp() {
  if (Master::Touch) {
    Master::Touch->AddTouchEvent(TouchController::TouchType::TouchUp,
                                 TouchAction(*this, &UnitController::OnTouchUp));
  }
}

// Names the same touch type, object and method as RegisterTouchUp; change the two together.
void UnitController::RemoveTouchUp() {
  if (Master::Touch) {
    Master::Touch->RemoveTouchEvent(TouchController::TouchType::TouchUp,
                                    TouchAction(*this, &UnitController::OnTouchUp));
  }
}

void UnitController::Update() {
  upgrade_.Fill(*this);
  // Set again on each frame of a freeze, so a speed set elsewhere in the meantime does not last. A
  // dead unit is left out, as its death animation has to play.
  if (IsFreezing() && !IsDead()) SetAnimationSpeed(0);
}

void UnitController::LateUpdate() {
  SpriteController();
}

// The touch action, the ticks and the delayed actions all lead back to this object, so they are
// dropped before it goes.
void UnitController::OnDestroy() {
  RemoveTouchUp();
  CancelRepeatingInvocations();
  StopAllDelayedActions();
}

void UnitController::SetActive(bool isActive) {
  status.IsActive = isActive;
  // Passing false clears the flag and nothing else; ticks already scheduled go on.
  if (!isActive) return;
  SetTimeToShoot();
  Idle();
  ActionController();
  upgrade_.ShowPrice(*this);
}

void UnitController::ActionController() {
  auto& scheduler = GetEngine().GetScheduler();
  // With timeUpdate 0.2, shooting and its cue run every 0.2 s and health every 0.02 s; the upgrade
  // waits 0.2 s, then also runs every 0.02 s. The shooting period has to equal timeUpdate, because
  // that is what UnitShooting::Tick takes off the countdown each time.
  const float fast = timeUpdate / 10;
  scheduler.ScheduleRepeating(SelfRef(), timeUpdate, timeUpdate, [this] { shooting_.Tick(*this); });
  scheduler.ScheduleRepeating(SelfRef(), fast, fast, [this] { health_.Tick(*this); });
  scheduler.ScheduleRepeating(SelfRef(), timeUpdate, timeUpdate,
                              [this] { shooting_.CueTick(*this); });
  scheduler.ScheduleRepeating(SelfRef(), timeUpdate, fast, [this] { upgrade_.Tick(*this); });
}

float UnitController::ShotAnimationSpeed(float kindSpeed) const {
  const float length = animator ? animator->StateLength("Shoot") : 0;
  // A 1 s animation in a 0.4 s interval needs speed 2.5, so a kind's speed of 1 is raised to 2.5
  // and one of 3 stays. Without an animator the length is 0 and the kind's speed stands.
  return std::max(kindSpeed, length / UnitShooting::Interval(*this));
}

void UnitController::PlayShot(float animationSpeed) {
  // The Shoot state and the restarted wait together make CanFire(true) refuse another shot until
  // the animation has ended or the wait has run out.
  SetState(State::Shoot);
  SetTimeToShoot();
  SetAnimationSpeed(ShotAnimationSpeed(animationSpeed));
  PlayAnimation("Shoot", [this] { Idle(); });
}

void UnitController::CountShot() {
  // This count also drives the shot bar, as a share of NumberOfShootToUpgrade.
  status.CurrentShoot += 1;
  if (usesAmmo) status.CurrentAmmo -= 1;
}

void UnitController::LogShot(int bullets) const {
  EmitEvent("unit_shot", {{"unit", data.UnitID}, {"bullets", static_cast<std::int64_t>(bullets)}});
}

void UnitController::Shoot() {
  if (!CanFire(true)) return;
  CountShot();
  PlayShot(shotAnimationSpeed);
  LogShot(1);
  // The lifetime is settled here, at the shot; a delayed bullet reads the template, damage, lane
  // and spawn point only when it is made.
  if (bulletDelay > 0) {
    CreateBulletAfter(bulletDelay, BulletLifetime());
  } else {
    CreateBullet(BulletLifetime());
  }
}

void UnitController::CreateBullet(float timeToDestroy) {
  PlayShootSound();
  const GameplayController* gameplay = Battle::Gameplay.Get();
  if (!gameplay || !gameplay->gameplayRoot) return;
  const std::string normal = "Bullets/Bullet_" + data.UnitID;
  auto blueprint = IsUpgraded() ? Master::GetGameObjectInPrefabs(normal + "_Upgrade") : nullptr;
  // An upgraded unit that has no upgraded template fires the normal one.
  if (!blueprint) blueprint = Master::GetGameObjectInPrefabs(normal);
  if (!blueprint) {
    Log::Error("unit \"" + data.UnitID + "\" has no bullet template \"Prefabs/" + normal + "\"");
    return;
  }
  const Ref<GameObject> bullet = GetEngine().Instantiate(*blueprint, gameplay->gameplayRoot.Get());
  if (auto* behaviour = bullet->GetComponent<BulletController>()) {
    behaviour->damage = data.Damage;
    behaviour->lane = status.CurrentLane;
    // 0 to 100 inclusive: a Critical of 0 still crits once in 101 shots.
    behaviour->isCrit = static_cast<float>(GetEngine().GetRandom().Range(0, 101)) <= data.Critical;
  }
  const Ref<GameObject>& spawn = IsUpgraded() ? upgradeSpawnBullet : normalSpawnBullet;
  // The bullet is put in place before FitToRange, which asks it how long it needs to an absolute
  // x. Without a spawn point it starts at the unit's own position.
  bullet->SetPosition(spawn ? spawn->Position() : Object().Position());
  if (auto* behaviour = bullet->GetComponent<BulletController>()) {
    timeToDestroy = FitToRange(*behaviour, timeToDestroy);
  }
  // The exact comparison works because FitToRange hands -1 back unchanged; such a bullet gets no
  // timed removal.
  if (timeToDestroy != -1) GetEngine().Destroy(bullet, timeToDestroy);
}

// A bullet reaches as far as the unit aims, also once Range has grown past what its template
// was made for: a short-lived one lives until it has flown there, one that stays where it is
// made stretches to it.
float UnitController::FitToRange(BulletController& bullet, float timeToDestroy) const {
  // Range counts hundredths of a world unit, the same scale FindsZombieInReach uses: a unit at x
  // -2 with Range 500 reaches to x 3.
  const float rangeEnd = Object().Position().x + data.Range / 100;
  bullet.StretchToReach(rangeEnd);
  if (timeToDestroy == -1) return -1;
  // The lifetime can grow but not shrink: 0.5 s for a flight of 0.8 s becomes 0.8 s, while 1 s
  // stays 1 s.
  return std::max(timeToDestroy, bullet.SecondsToReach(rangeEnd));
}

void UnitController::CreateBulletAfter(float delay, float timeToDestroy) {
  Master::WaitAndDo(
      delay, [this, timeToDestroy] { CreateBullet(timeToDestroy); }, SelfRef());
}

void UnitController::PlayShootSound() {
  std::string name = "snd_unitShoot_" + unitID;
  // The upgraded sound is used only if its clip loads; otherwise the unit keeps its normal one.
  if (IsUpgraded() &&
      LoadAudioClip(GetEngine().Resources(), "Audios/Sounds/UnitShoots/" + name + "_upgraded")) {
    name += "_upgraded";
  }
  Master::PlaySound("UnitShoots/" + name, shotVolume);
}

void UnitController::OnTouchIn() {
  // With shots left, or no magazine limit, the touch starts a hold for the upgrade; only an empty
  // limited magazine turns it into a reload.
  if (status.CurrentAmmo > 0 || data.NumberOfAmmoToReload == -1) {
    upgrade_.Hold();
    return;
  }
  FinishReloadTutorial();
  shooting_.Reload(*this);
}

void UnitController::FinishReloadTutorial() {
  TutorialController* tutorial = Profile::Tutorial.Get();
  if (!tutorial || !tutorial->CheckAndFinishTutorial(TutorialsIndex::ReloadUnit)) return;
  Master::WaitAndDo(
      kAllowedDeadTutorialDelay,
      [] {
        // Fetched again, because the controller seen before the delay may be gone by now.
        if (TutorialController* next = Profile::Tutorial.Get()) {
          next->CheckAndStartTutorial(TutorialsIndex::UnitAllowedDead);
        }
      },
      SelfRef());
}

Vec2 UnitController::TutorialArrowPosition() const {
  return Object().Position() - Vec2{0, kTutorialArrowDrop};
}

void UnitController::OnTouching() {
  if (status.IsActive) SetShown(healthShootBar, true);
}

void UnitController::OnTouchUp() {
  upgrade_.Release();
  // A hurt unit keeps its bars here; once the hold is released, UnitHealth::Tick decides whether
  // they show.
  if (status.CurrentHealth == data.Health) SetShown(healthShootBar, false);
}

void UnitController::Idle() {
  // Animation ends call this too. On a dead unit it would overwrite the Dead state, and on a
  // frozen one it would set the speed back to 1.
  if (IsDead() || IsFreezing()) return;
  SetAnimationSpeed(1);
  SetState(State::Idle);
  PlayAnimation("Idle", nullptr);
}

void UnitController::PlayAnimation(const std::string& name, std::function<void()> onComplete) {
  animations_.PlayFromStart(name, std::move(onComplete));
}

// Whatever frame the animator shows, the unit shows the frame of that name from its own folder
// of the state it is in, upgraded or not; lower units draw in front, a dragged one above all.
void UnitController::SpriteController() {
  if (!spriteRenderer) return;
  CharacterLife::ShowOwnFrame(*spriteRenderer, "Textures/Characters/Units/Unit_" + data.UnitID +
                                                   (IsUpgraded() ? "/Upgrade/" : "/Normal/") +
                                                   StateName(state_));
  spriteRenderer->sortingOrder =
      status.IsActive
          ? kPlacedSortingBase - static_cast<int>(std::trunc(Object().LocalPosition().y))
          : kDraggedSortingOrder;
}

}  // namespace lanehold
