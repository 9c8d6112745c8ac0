#include "battle/units/UnitController.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/BulletController.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "core/Master.h"
#include "core/TouchController.h"
#include "data/Tables.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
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

constexpr float kReloadAnimationSpeed = 0.6f;
constexpr int kDraggedSortingOrder = 1000;
constexpr int kPlacedSortingBase = -1000;
// World units between the unit's origin and the hand of a tutorial about it.
constexpr float kTutorialArrowDrop = 0.13f;
// Seconds from the reload tutorial's end to the tutorial on lost units.
constexpr float kAllowedDeadTutorialDelay = 5;

Ref<GameObject> Part(GameObject& unit, std::string_view name) {
  GameObject* found = Master::GetChildByName(&unit, name);
  return found ? found->SelfRef() : Ref<GameObject>();
}

float UnitTuning(float UnitDataController::*setting, float fallback) {
  return Tables::UnitData ? Tables::UnitData.Get()->*setting : fallback;
}

}  // namespace

void UnitController::Awake() {
  AssignObject();
  On(TouchController::kTouchInMessage, [this](const Message&) { OnTouchIn(); });
  On(TouchController::kTouchingMessage, [this](const Message&) { OnTouching(); });
  On(Physics::kTriggerEnterMessage, [this](const Message& message) {
    const auto* other = message.PayloadAs<Ref<GameObject>>();
    if (other && *other) CollisionController(**other);
  });
  OnAwake();
}

void UnitController::AssignObject() {
  GameObject& self = Object();
  animator = self.GetComponentRef<Animator>();
  animations_ = AnimationWatcher(animator, SelfRef());
  boxCollider2D = self.GetComponentRef<BoxCollider>();
  spriteRenderer = Master::GetComponentOfChild<SpriteRenderer>(&self, "Sprite");
  if (const auto overlay = Master::GetGameObjectInPrefabs("Characters/Units/General")) {
    general = GetEngine().Instantiate(*overlay, &self);
  }
  FindOverlayParts();
  SetShown(healthShootBar, false);
}

void UnitController::FindOverlayParts() {
  GameObject& self = Object();
  normalSpawnBullet = Part(self, "NormalSpawnBullet");
  upgradeSpawnBullet = Part(self, "UpgradeSpawnBullet");
  healthShootBar = Part(self, "HealthShootBar");
  healthBar = Master::GetComponentOfChild<Slider>(&self, "HealthBar");
  shootBar = Master::GetComponentOfChild<Slider>(&self, "ShootBar");
  reloadAlert = Part(self, "ReloadAlert");
  upgradeAlert = Part(self, "UpgradeAlert");
  upgradeBar = Master::GetComponentOfChild<Slider>(&self, "UpgradeBar");
  upgradeSound_ = Master::GetComponentOfChild<AudioSource>(&self, "UpgradeBar");
  priceUpgrade = Master::GetComponentOfChild<Label>(&self, "PriceLabelUpgrade");
  freezeEffect = Master::GetComponentOfChild<TextureWidget>(&self, "FreezeEffect");
}

void UnitController::Start() {
  const UnitDataController* table = Tables::UnitData.Get();
  auto fighting = table ? table->GetUnitDataWithUpgradeByID(unitID) : std::nullopt;
  if (!fighting) {
    Log::Error("unit \"" + unitID + "\" has no row in the unit table; it is taken away");
    GetEngine().Destroy(Object().SelfRef());
    return;
  }
  data = std::move(*fighting);
  status.CurrentHealth = data.Health;
  status.CurrentAmmo = data.NumberOfAmmoToReload;
  Idle();
  OnStart();
  RegisterTouchUp();
}

void UnitController::RegisterTouchUp() {
  if (Master::Touch) {
    Master::Touch->AddTouchEvent(TouchController::TouchType::TouchUp,
                                 TouchAction(*this, &UnitController::OnTouchUp));
  }
}

void UnitController::RemoveTouchUp() {
  if (Master::Touch) {
    Master::Touch->RemoveTouchEvent(TouchController::TouchType::TouchUp,
                                    TouchAction(*this, &UnitController::OnTouchUp));
  }
}

void UnitController::Update() {
  doUpgrade();
  if (status.IsFreezing && !action.Dead) SetAnimationSpeed(0);
  OnUpdate();
}

void UnitController::LateUpdate() {
  SpriteController();
  OnLateUpdate();
}

void UnitController::OnDestroy() {
  RemoveTouchUp();
  CancelRepeatingInvocations();
  StopAllDelayedActions();
}

void UnitController::SetActive(bool isActive) {
  status.IsActive = isActive;
  if (!isActive) return;
  SetTimeToShoot();
  Idle();
  ActionController();
  ShowUpgradePrice();
}

void UnitController::ActionController() {
  auto& scheduler = GetEngine().GetScheduler();
  const float fast = timeUpdate / 10;
  scheduler.ScheduleRepeating(SelfRef(), timeUpdate, timeUpdate, [this] { ShootController(); });
  scheduler.ScheduleRepeating(SelfRef(), fast, fast, [this] { HealthController(); });
  scheduler.ScheduleRepeating(SelfRef(), timeUpdate, timeUpdate, [this] { ReloadController(); });
  scheduler.ScheduleRepeating(SelfRef(), timeUpdate, fast, [this] { UpgradeController(); });
}

void UnitController::ShootController() {
  if (action.Dead || status.IsFreezing) return;
  CheckIsCanShoot();
  if (!status.IsCanShoot) {
    isFirstShoot = false;
    return;
  }
  // The first shot after a zombie comes into reach, or after a reload, is immediate.
  if (!isFirstShoot) {
    Shoot();
    isFirstShoot = true;
    return;
  }
  timeToShoot -= timeUpdate;
  if (timeToShoot <= 0) Shoot();
}

void UnitController::SetTimeToShoot() {
  timeToShoot = ShotWait();
}

float UnitController::ShotWait() const {
  const float wait = UnitTuning(&UnitDataController::maxTimeToShoot, 7) - data.AttackSpeed * 0.1f;
  return wait > 0 ? wait : UnitTuning(&UnitDataController::minTimeToShoot, 0.05f);
}

// The countdown moves in steps of timeUpdate, so the wait rounds up to whole steps, one at least.
float UnitController::ShotInterval() const {
  if (timeUpdate <= 0) return ShotWait();
  constexpr float kRoundingSlack = 1e-4f;
  const float steps = std::ceil(ShotWait() / timeUpdate - kRoundingSlack);
  return std::max(1.0f, steps) * timeUpdate;
}

float UnitController::ShotAnimationSpeed(float kindSpeed) const {
  const float length = animator ? animator->StateLength("Shoot") : 0;
  return std::max(kindSpeed, length / ShotInterval());
}

void UnitController::PlayShot(float animationSpeed) {
  SetStatus("Shoot");
  SetTimeToShoot();
  SetAnimationSpeed(ShotAnimationSpeed(animationSpeed));
  PlayAnimation("Shoot", [this] { Idle(); });
}

void UnitController::CheckIsCanShoot() {
  if (action.Dead || status.IsFreezing) return;
  const bool limitedMagazine = data.NumberOfAmmoToReload != -1;
  const LaneController* lanes = Battle::Lane.Get();
  if ((status.CurrentAmmo <= 0 && limitedMagazine) || action.Reload || !lanes ||
      !lanes->isExistCharacterByTagInLane(status.CurrentLane, "Enemy")) {
    status.IsCanShoot = false;
    return;
  }
  const Vec2 here = Object().Position();
  status.IsCanShoot = false;
  for (const auto& enemy : lanes->GetCharactersInLaneByTag(status.CurrentLane, "Enemy")) {
    const Vec2 there = enemy->Position();
    if (here.x <= there.x && (there - here).Length() * 100 < data.Range) {
      status.IsCanShoot = true;
      return;
    }
  }
}

bool UnitController::CanFire(bool refuseWhileShooting) const {
  const bool heldByLastShot = refuseWhileShooting && action.Shoot && timeToShoot > 0;
  return !action.Dead && status.IsCanShoot && !status.IsFreezing && !heldByLastShot;
}

void UnitController::CountShot() {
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
  auto blueprint =
      status.IsUpgraded ? Master::GetGameObjectInPrefabs(normal + "_Upgrade") : nullptr;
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
  const Ref<GameObject>& spawn = status.IsUpgraded ? upgradeSpawnBullet : normalSpawnBullet;
  bullet->SetPosition(spawn ? spawn->Position() : Object().Position());
  if (auto* behaviour = bullet->GetComponent<BulletController>()) {
    timeToDestroy = FitToRange(*behaviour, timeToDestroy);
  }
  if (timeToDestroy != -1) GetEngine().Destroy(bullet, timeToDestroy);
}

// A bullet reaches as far as the unit aims, also once Range has grown past what its template
// was made for: a short-lived one lives until it has flown there, one that stays where it is
// made stretches to it.
float UnitController::FitToRange(BulletController& bullet, float timeToDestroy) const {
  const float rangeEnd = Object().Position().x + data.Range / 100;
  bullet.StretchToReach(rangeEnd);
  if (timeToDestroy == -1) return -1;
  return std::max(timeToDestroy, bullet.SecondsToReach(rangeEnd));
}

void UnitController::CreateBulletAfter(float delay, float timeToDestroy) {
  Master::WaitAndDo(
      delay, [this, timeToDestroy] { CreateBullet(timeToDestroy); }, SelfRef());
}

void UnitController::PlayShootSound() {
  std::string name = "snd_unitShoot_" + unitID;
  if (status.IsUpgraded &&
      LoadAudioClip(GetEngine().Resources(), "Audios/Sounds/UnitShoots/" + name + "_upgraded")) {
    name += "_upgraded";
  }
  Master::PlaySound("UnitShoots/" + name, shotVolume);
}

void UnitController::ReloadController() {
  if (action.Dead || status.IsFreezing) return;
  const bool empty = status.CurrentAmmo <= 0 && !action.Reload && data.NumberOfAmmoToReload != -1;
  if (!empty) {
    SetShown(reloadAlert, false);
    isPlaySoundReload = false;
    return;
  }
  SetShown(reloadAlert, true);
  if (isPlaySoundReload) return;
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndStartTutorial(TutorialsIndex::ReloadUnit, TutorialArrowPosition(), false, -1);
  }
  Master::PlaySound("snd_unitNeedReload");
  isPlaySoundReload = true;
  EmitEvent("unit_needs_reload");
}

void UnitController::OnTouchIn() {
  if (status.CurrentAmmo > 0 || data.NumberOfAmmoToReload == -1) {
    isHoldingTouch = true;
    return;
  }
  FinishReloadTutorial();
  Reload();
}

void UnitController::FinishReloadTutorial() {
  TutorialController* tutorial = Profile::Tutorial.Get();
  if (!tutorial || !tutorial->CheckAndFinishTutorial(TutorialsIndex::ReloadUnit)) return;
  Master::WaitAndDo(
      kAllowedDeadTutorialDelay,
      [] {
        if (TutorialController* next = Profile::Tutorial.Get()) {
          next->CheckAndStartTutorial(TutorialsIndex::UnitAllowedDead);
        }
      },
      SelfRef());
}

Vec2 UnitController::TutorialArrowPosition() const {
  return Object().Position() - Vec2{0, kTutorialArrowDrop};
}

void UnitController::Reload() {
  if (action.Dead || action.Reload || status.IsFreezing) return;
  Master::PlaySound("snd_unitReload");
  SetAnimationSpeed(kReloadAnimationSpeed);
  SetStatus("Reload");
  PlayAnimation("Reload", [this] {
    status.CurrentAmmo = data.NumberOfAmmoToReload;
    Idle();
    isFirstShoot = false;
    EmitEvent("unit_reloaded");
  });
}

void UnitController::OnTouching() {
  if (status.IsActive) SetShown(healthShootBar, true);
}

void UnitController::OnTouchUp() {
  isStartedUpgrade = false;
  isHoldingTouch = false;
  if (status.CurrentHealth == data.Health) SetShown(healthShootBar, false);
}

void UnitController::Idle() {
  if (action.Dead || status.IsFreezing) return;
  SetAnimationSpeed(1);
  SetStatus("Idle");
  PlayAnimation("Idle", nullptr);
}

void UnitController::SetStatus(const std::string& name) {
  action = {};
  action.Idle = name == "Idle";
  action.Shoot = name == "Shoot";
  action.Reload = name == "Reload";
  action.Dead = name == "Dead";
}

void UnitController::PlayAnimation(const std::string& name, std::function<void()> onComplete) {
  animations_.PlayFromStart(name, std::move(onComplete));
}

void UnitController::SetAnimationSpeed(float speed) {
  if (animator) animator->SetSpeed(speed);
}

// Whatever frame the animator shows, the unit shows the frame of that name from its own folder
// of the state it is in, upgraded or not; lower units draw in front, a dragged one above all.
void UnitController::SpriteController() {
  if (!spriteRenderer) return;
  const char* state = action.Idle     ? "Idle"
                      : action.Shoot  ? "Shoot"
                      : action.Reload ? "Reload"
                      : action.Dead   ? "Dead"
                                      : "";
  const std::string& shown = spriteRenderer->sprite;
  const std::string frame = shown.substr(shown.find_last_of('/') + 1);
  spriteRenderer->sprite = "Textures/Characters/Units/Unit_" + data.UnitID + "/" +
                           (status.IsUpgraded ? "Upgrade/" : "Normal/") + state + "/" + frame;
  spriteRenderer->sortingOrder =
      status.IsActive
          ? kPlacedSortingBase - static_cast<int>(std::trunc(Object().LocalPosition().y))
          : kDraggedSortingOrder;
}

void UnitController::EmitEvent(const char* event, EventLog::Fields fields) const {
  fields.insert(fields.begin(), {"id", static_cast<std::int64_t>(Object().InstanceId())});
  GetEngine().Events().Emit(event, fields);
}

}  // namespace lanehold
