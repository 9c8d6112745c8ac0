/*
 * Runs a zombie from its start to its removal: Awake wires its parts and messages, Start loads its
 * data and schedules three repeating checks, and Update walks it to the left. The checks work
 * through shared state: the attack check finds out whether a unit is in reach, and the walk check
 * turns that into walking or standing. A hit just lowers the health; the health check turns that
 * into death. Death and escape both leave the lane before asking whether the level is complete.
 * Subclasses replace single steps, such as the strike or the death, and reuse the rest.
 */
#include "battle/zombies/EnemyController.h"

#include <cmath>

#include "battle/coins/EnemyGoldDrop.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "core/EffectController.h"
#include "core/Master.h"
#include "core/QuestProgress.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Tween.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/Profile.h"
#include "profile/TutorialController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(EnemyController);

namespace {

constexpr float kFirstSightingDelay = 2.5f;
// Turns MoveSpeed into world units per second: a speed of 50 gives 50 * 0.008 = 0.4.
constexpr float kWalkSpeedFactor = 0.008f;
constexpr float kWeaponShowDelay = 0.3f;
constexpr float kWeaponShowTime = 0.2f;
constexpr float kFreezeFillSeconds = 0.6f;
constexpr float kMaxTimeToAttack = 7;
constexpr float kMinTimeToAttack = 0.2f;
constexpr float kWalkAnimationSpeed = 0.8f;
constexpr float kShakeAmount = 3;
constexpr float kShakeDecreaseFactor = 1;
// Quest "01" counts the zombies killed; 0 counts as one kill, and it counts on past the goal.
const QuestFeed kKillQuest{"01"};

// The picture and folder of a state; none before the first frame and once gone.
const char* StateName(EnemyController::State state) {
  switch (state) {
    case EnemyController::State::Idle:
      return "Idle";
    case EnemyController::State::Walk:
      return "Walk";
    case EnemyController::State::Attack:
      return "Attack";
    case EnemyController::State::Dead:
      return "Dead";
    case EnemyController::State::None:
    case EnemyController::State::Gone:
      break;
  }
  return "";
}

// The freeze picture fills in from empty.
void FillFreezePicture(const Ref<TextureWidget>& picture) {
  if (!picture) return;
  picture->fillAmount = 0;
  TweenOptions options;
  options.duration = kFreezeFillSeconds;
  options.ease = Ease::Linear;
  picture->GetEngine().Tweens().Start(
      picture->Object().SelfRef(),
      [picture](float t) {
        // The picture may be gone before the 0.6 s are up, so the captured ref is tested at each
        // step.
        if (picture) picture->fillAmount = t;
      },
      options);
}

}  // namespace

void EnemyController::Awake() {
  AssignObject();
  On("GetHit", [this](const Message& message) {
    if (const auto* hit = message.PayloadAs<HitMessage>()) GetHit(hit->damage, hit->isCrit);
  });
  On("GetFreeze", [this](const Message& message) {
    if (const auto* seconds = message.PayloadAs<float>()) GetFreeze(*seconds);
  });
  On(Physics::kTriggerEnterMessage, [this](const Message& message) {
    const auto* other = message.PayloadAs<Ref<GameObject>>();
    if (other && *other) CollisionController(**other);
  });
  // Comes after AssignObject, so a subclass can rely on the parts found there.
  OnAwake();
}

void EnemyController::AssignObject() {
  GameObject& self = Object();
  general = CharacterLife::AddOverlay(self, "Characters/Enemies/General");
  animator = self.GetComponentRef<Animator>();
  animations_ = AnimationWatcher(animator, SelfRef());
  spriteRenderer = Master::GetComponentOfChild<SpriteRenderer>(&self, "Sprite");
  if (GameObject* weaponObject = Master::GetChildByName(&self, weaponName)) {
    weapon = weaponObject->SelfRef();
    weapon->SetActive(false);
  }
  freezeEffect = Master::GetComponentOfChild<TextureWidget>(&self, "FreezeEffect");
  // Built from the animator and the freeze picture, so both must have been looked up by now.
  life_ = CharacterLife(SelfRef(), animator, freezeEffect);
  life_.HideFreezePicture();
  healthBar = Master::GetComponentOfChild<Slider>(&self, "HealthBar");
  critical = Master::GetGameObjectInPrefabs("Critical");
  if (healthBar) {
    healthBar->SetValue(1);
    healthBar->Object().SetActive(false);
  }
}

void EnemyController::Start() {
  const EnemyDataController* table = Tables::EnemyData.Get();
  if (!table || !table->GetEnemyDataByID(enemyID)) {
    Log::Error("enemy \"" + enemyID + "\" has no row in the enemy table; it leaves the battle");
    // With the state at Gone and the return ahead of ActionController, a zombie without a row
    // neither walks nor gets its repeating checks.
    state_ = State::Gone;
    life_.LeaveLane(status.CurrentLane);
    GetEngine().Destroy(Object().SelfRef());
    return;
  }
  // Must come before the rest: the health, the walking speed and the strike countdown are all read
  // from data.
  data = table->GetEnemyDataWithUpgradeByID(enemyID);
  Master::WaitAndDo(
      kFirstSightingDelay, [this] { FirstSighting(); }, SelfRef());
  status.CurrentHealth = data.Health;
  Walk();
  ActionController();
  // Runs after ActionController has set the strike countdown, so a subclass can overwrite it, as
  // Enemy06 does with 0.
  OnStart();
}

void EnemyController::FirstSighting() {
  EnemyDataController* table = Tables::EnemyData.Get();
  // The unlock stands before the screen test, so it is made even when there is no screen to
  // announce it.
  if (table && table->CheckAndUnlockEnemy(enemyID) && Battle::Screen) {
    Battle::Screen->AnnounceNewEnemy(enemyID);
  }
}

// Health is checked ten times as often as walking and attacking, so a death shows soon after the
// hit. The checks call virtual methods: a subclass that overrides AttackController, as Enemy09
// does, is run on the same schedule.
void EnemyController::ActionController() {
  SetTimeToAttack();
  auto& scheduler = GetEngine().GetScheduler();
  scheduler.ScheduleRepeating(SelfRef(), timeUpdate, timeUpdate, [this] { WalkController(); });
  scheduler.ScheduleRepeating(SelfRef(), timeUpdate, timeUpdate, [this] { AttackController(); });
  scheduler.ScheduleRepeating(SelfRef(), timeUpdate, timeUpdate / 10,
                              [this] { HealthController(); });
}

void EnemyController::WarnNearFence() {
  if (fenceChecked_ || Object().LocalPosition().x > kFenceWarningX) return;
  // Set before the tutorial is consulted, so each zombie tries once, even if the lesson is then
  // refused.
  fenceChecked_ = true;
  TutorialController* tutorial = Profile::Tutorial.Get();
  if (!tutorial || tutorial->IsTutorialDone(TutorialsIndex::ZombieNearFence)) return;
  // The warning matters more than a lesson still waiting for its tap, which comes back later.
  if (tutorial->isDoingTutorial && !tutorial->IsRunning(TutorialsIndex::ZombieNearFence))
    tutorial->StopTutorial(tutorial->currentTutorialIndex);
  if (!tutorial->CheckAndStartTutorial(TutorialsIndex::ZombieNearFence)) return;
  // Marks this zombie as the one that started the lesson; EndFenceWarning does nothing for the
  // others.
  fenceWarning_ = true;
  tutorial->CheckAndShowStepOn(TutorialsIndex::ZombieNearFence, 0, Object());
  EmitEvent("hint", {{"hint", std::string("fence")}});
}

// A warned zombie that dies takes its warning with it.
void EnemyController::EndFenceWarning() {
  if (!fenceWarning_) return;
  fenceWarning_ = false;
  if (TutorialController* tutorial = Profile::Tutorial.Get())
    tutorial->CheckAndFinishTutorial(TutorialsIndex::ZombieNearFence);
}

void EnemyController::Update() {
  const bool frozen = IsFreezing();
  if (state_ == State::Walk && !frozen && !status.IsAttacking) {
    const float step = data.MoveSpeed * GetEngine().GetClock().DeltaTime() * kWalkSpeedFactor;
    Object().SetPosition(Object().Position() - Vec2{step, 0});
    WarnNearFence();
  }
  if (frozen) SetAnimationSpeed(0);
  // Comes after the freeze test on purpose: a zombie that dies frozen must still play its death
  // animation, whose end starts the fade.
  if (IsDead()) SetAnimationSpeed(1);
  OnUpdate();
}

void EnemyController::LateUpdate() {
  SpriteController();
}

// The repeating checks and delayed calls capture a bare this, so they must not outlive the
// component.
void EnemyController::OnDestroy() {
  CancelRepeatingInvocations();
  StopAllDelayedActions();
}

void EnemyController::SpriteController() {
  if (!isAutoSetSprite || !spriteRenderer) return;
  CharacterLife::ShowOwnFrame(*spriteRenderer, "Textures/Characters/Enemies/Enemy_" + data.EnemyID +
                                                   "/" + StateName(state_));
  // A zombie lower down gets a higher order: y 120.7 gives -990 - 120 = -1110, y -50.9 gives -990
  // + 50 = -940.
  spriteRenderer->sortingOrder = -990 - static_cast<int>(std::trunc(Object().LocalPosition().y));
}

void EnemyController::WalkController() {
  // During a strike the walk check keeps out, or its Idle would cut the attack animation short.
  if (IsOutOfAction() || IsFreezing() || status.IsAttacking) return;
  if (!status.IsCanAttack) {
    Walk();
  } else if (state_ != State::Attack) {
    Idle();
  }
}

void EnemyController::AttackController() {
  // A freeze stops the countdown as well as the reach test; both go on from where they were.
  if (IsOutOfAction() || IsFreezing()) return;
  CheckIsCanAttack();
  if (!status.IsCanAttack) return;
  // The flag is true once the first strike has gone. That strike comes as soon as a unit is in
  // reach; later ones wait for the countdown, which runs down only while a unit is in reach.
  if (!isFirstAttack) {
    Attack();
    isFirstAttack = true;
    return;
  }
  timeToAttack -= timeUpdate;
  if (timeToAttack <= 0) Attack();
}

void EnemyController::CheckIsCanAttack() {
  status.IsCanAttack = false;
  const LaneController* lanes = Battle::Lane.Get();
  if (!lanes || !lanes->isExistCharacterByTagInLane(status.CurrentLane, "Unit")) return;
  const Vec2 here = Object().Position();
  for (const auto& unit : lanes->GetCharactersInLaneByTag(status.CurrentLane, "Unit")) {
    const Vec2 there = unit->Position();
    // Units to the right, already passed, do not count. Distance is scaled by 100 to compare with
    // Range: a unit 1.5 away measures 150, so it is in reach for a Range of 151 but not for 150.
    if (there.x <= here.x && (there - here).Length() * 100 < data.Range) {
      status.IsCanAttack = true;
      return;
    }
  }
}

void EnemyController::SetTimeToAttack() {
  // A higher AttackSpeed means a shorter wait: 50 gives 7 - 5 = 2 s, while 80 gives -1 and so
  // falls back to 0.2 s.
  timeToAttack = kMaxTimeToAttack - data.AttackSpeed * 0.1f;
  if (timeToAttack <= 0) timeToAttack = kMinTimeToAttack;
}

void EnemyController::Attack() {
  if (IsOutOfAction() || !status.IsCanAttack) return;
  BeginStrike();
  PlayAnimation("Attack", [this] {
    // Until the animation ends this flag holds the zombie in place, in Update as well as in the
    // walk check.
    status.IsAttacking = false;
    Idle();
  });
  ThrowWeaponAfterDelay();
}

void EnemyController::BeginStrike() {
  status.IsAttacking = true;
  SetAnimationSpeed(1);
  SetActionStatus(State::Attack);
  // The countdown restarts as the strike begins, so the time the animation takes is part of the
  // wait.
  SetTimeToAttack();
  EmitEvent("enemy_attack");
}

// The weapon is out from about 0.3 s to 0.5 s after the strike begins.
void EnemyController::ThrowWeaponAfterDelay() {
  Master::WaitAndDo(
      kWeaponShowDelay,
      [this] {
        // A zombie killed during its wind-up does not strike.
        if (!weapon || IsOutOfAction()) return;
        weapon->SetActive(true);
        Master::WaitAndDo(
            kWeaponShowTime,
            [this] {
              if (weapon) weapon->SetActive(false);
            },
            SelfRef());
      },
      SelfRef());
}

void EnemyController::Idle() {
  // Idle is also called when a strike's animation ends, which may be after death; the guard keeps
  // a corpse from standing up again.
  if (IsOutOfAction()) return;
  SetAnimationSpeed(1);
  SetActionStatus(State::Idle);
  PlayAnimation("Idle", nullptr);
}

void EnemyController::Walk() {
  if (IsOutOfAction()) return;
  SetAnimationSpeed(kWalkAnimationSpeed);
  SetActionStatus(State::Walk);
  PlayAnimation("Walk", nullptr);
}

void EnemyController::HealthController() {
  if (IsOutOfAction()) return;
  const bool hasHealth = data.Health > 0;
  if (hasHealth) ShowHealth(status.CurrentHealth / data.Health);
  // A row without health has no ratio to show and would count as dead from the start, so such a
  // zombie dies at its first hit instead.
  if (hasHealth ? status.CurrentHealth <= 0 : wasHit_) Dead();
}

void EnemyController::ShowHealth(float ratio) {
  if (!healthBar) return;
  life_.ShowHealth(*healthBar, ratio, 2);
  // The bar stays hidden at full health: 120 of 120 hides it, 30 of 120 shows it at 0.25.
  healthBar->Object().SetActive(ratio != 1);
}

// A critical hit counts double, so 12 takes off 24. Health may drop below zero, and several hits
// may land before the next health check calls Dead.
void EnemyController::GetHit(float damage, bool isCrit) {
  if (isCrit) {
    if (critical) {
      const Ref<GameObject> marker = GetEngine().Instantiate(*critical, &Object());
      marker->SetLocalPosition(Object().Position());
    }
    damage *= 2;
  }
  status.CurrentHealth -= damage;
  wasHit_ = true;
  EmitEvent("enemy_hit", {{"damage", static_cast<double>(damage)},
                          {"crit", isCrit},
                          {"health", static_cast<double>(status.CurrentHealth)}});
}

void EnemyController::GetFreeze(float timeFreeze) {
  life_.Freeze(timeFreeze, "enemy_frozen", [this] { FillFreezePicture(freezeEffect); });
}

void EnemyController::Dead() {
  if (IsOutOfAction()) return;
  // Set first, so that a second call is turned away and a strike still winding up finds the zombie
  // dead and keeps its weapon hidden.
  SetActionStatus(State::Dead);
  if (general) general->SetActive(false);
  if (weapon) weapon->SetActive(false);
  EndFenceWarning();
  LeaveBattle();
  PlayAnimation("Dead", [this] { FadeAwayAndDestroy(); });
}

// The part of dying that Enemy06 and Enemy07 share with the base, though their Dead methods
// differ. The collider goes first, so the corpse takes no further part in collisions while its
// animation plays. The lane is left before CheckLevelComplete, so that this zombie no longer
// stands in the way of the level's end.
void EnemyController::LeaveBattle() {
  if (auto* body = Object().GetComponent<Collider>()) GetEngine().DestroyComponent(body->SelfRef());
  DropGoldController();
  Master::PlaySound("snd_zombieDead" + std::to_string(GetEngine().GetRandom().Range(1, 4)));
  if (Master::QuestData) Master::QuestData->IncreaseProgressValue(kKillQuest.ID(), 0, true);
  life_.LeaveLane(status.CurrentLane);
  if (Battle::Gameplay) Battle::Gameplay->CheckLevelComplete();
}

void EnemyController::ShakeBattleCamera(float seconds) const {
  if (Master::Effect) {
    Master::Effect->ShakeCamera(EffectController::kBattleCamera, seconds, kShakeAmount,
                                kShakeDecreaseFactor);
  }
}

void EnemyController::FadeAwayAndDestroy() {
  life_.FadeAwayAndDestroy(spriteRenderer);
}

void EnemyController::DropGoldController() {
  // Rolled once, so the event reports the same number of coins as the ground receives.
  const int coins = RollGoldDrops(data.CoinDrop, GetEngine().GetRandom());
  EmitEvent("enemy_dead", {{"enemy", data.EnemyID},
                           {"lane", static_cast<std::int64_t>(status.CurrentLane)},
                           {"coins", static_cast<std::int64_t>(coins)}});
  DropGold(coins, Object().Position(), spriteRenderer.Get());
}

void EnemyController::CollisionController(GameObject& other) {
  // A zombie already dead when it touches the left edge does not count as escaped.
  if (other.Name() != "OutOfScreenLeft" || IsOutOfAction()) return;
  state_ = State::Gone;
  EmitEvent("enemy_escaped",
            {{"enemy", data.EnemyID}, {"lane", static_cast<std::int64_t>(status.CurrentLane)}});
  // The escape is counted before CheckLevelComplete, so that check already takes it into account.
  // An escaped zombie drops no gold and adds nothing to the kill quest.
  if (Battle::Gameplay) Battle::Gameplay->CountEscapedZombie();
  life_.LeaveLane(status.CurrentLane);
  if (Battle::Gameplay) Battle::Gameplay->CheckLevelComplete();
  // Comes last, because the steps above still use this zombie's members.
  GetEngine().DestroyImmediate(Object().SelfRef());
}

void EnemyController::SetActionStatus(State state) {
  // The walk check asks for the same state again and again; the early return limits the event to
  // real changes.
  if (state == state_) return;
  state_ = state;
  EmitEvent("enemy_state", {{"state", std::string(StateName(state))}});
}

void EnemyController::PlayAnimation(const std::string& animationClipName,
                                    std::function<void()> onAnimationComplete) {
  animations_.Play(animationClipName, std::move(onAnimationComplete));
}

}  // namespace lanehold
