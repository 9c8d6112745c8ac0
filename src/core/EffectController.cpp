/*
 * Runs camera shakes, widget fills and short-lived effects, and moves particles on while game time
 * stands still. A shake is only a set of fields: ShakeCamera writes them, and each Update takes
 * the last offsets back, draws new ones and runs the time down. A fill instead is a chain of
 * delayed static steps scheduled through Master, each carrying its whole state to the next, so it
 * needs the hub but not this component's Update. Effects are copied from templates under one
 * shared root, which is looked up by name and made on demand.
 */
#include "core/EffectController.h"

#include <algorithm>

#include "core/GameCameras.h"
#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(EffectController);

namespace {

constexpr const char* kEffectRootName = "Effect Root";
constexpr const char* kEffectRootTemplate = "UI/Effect Root";
constexpr const char* kEffectsFolder = "Effects/";

// A point spread evenly inside the ball of the radius, seen from the front (z dropped).
Vec2 PointInBall(Random& random, float radius) {
  // Draws from the cube until a point falls inside the ball: (0.9, 0.9, 0) sums to 1.62 and is
  // drawn again, (0.6, 0.6, 0.5) sums to 0.97 and gives (1.8, 1.8) at radius 3. z counts only in
  // this test, which makes offsets near the centre likelier than on a flat disc.
  for (;;) {
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    if (x * x + y * y + z * z <= 1) return Vec2{x, y} * radius;
  }
}

// A local offset of the camera's parent, as a world offset.
Vec2 InWorldUnits(const Camera& camera, Vec2 local) {
  const GameObject* parent = camera.Object().Parent();
  // Subtracting the transformed origin cancels the parent's position and leaves only its rotation
  // and scale; without a parent, local and world units are the same.
  return parent ? parent->TransformPoint(local) - parent->TransformPoint({}) : local;
}

void AdvanceParticles(GameObject& object, float seconds) {
  // An inactive object ends the descent, so its children stay still even if they are active
  // themselves.
  if (!object.ActiveSelf()) return;
  for (const auto& component : object.Components()) {
    auto* particles = dynamic_cast<ParticleSystem*>(component.get());
    if (particles && particles->IsActiveAndEnabled()) particles->Simulate(seconds);
  }
  for (const auto& child : object.Children()) AdvanceParticles(*child, seconds);
}

}  // namespace

void EffectController::DescribeFields(FieldList<EffectController>& fields) {
  // A template that sets shakeTime above zero shakes from the first Update, without a call to
  // ShakeCamera.
  fields.Add("shakeAmount", &EffectController::shakeAmount)
      .Add("shakeDecreaseFactor", &EffectController::shakeDecreaseFactor)
      .Add("shakeTime", &EffectController::shakeTime)
      .Add("cameraGetShake", &EffectController::cameraGetShake);
}

void EffectController::Awake() {
  // The first controller stays registered; a later one removes its own object and must return
  // before it overwrites the shared reference.
  if (Master::Effect) {
    GetEngine().DestroyImmediate(Object().SelfRef());
    return;
  }
  Master::Effect = RefAs<EffectController>();
}

void EffectController::Update() {
  SetUnScaleTimeParticleSystem();
  doShakeCamera();
}

// Nothing moves until the next Update. A time of zero or less ends a running shake there, though
// the event is still sent.
void EffectController::ShakeCamera(int code, float time, float amount, float decreaseFactor) {
  cameraGetShake = code;
  shakeTime = time;
  shakeAmount = amount;
  shakeDecreaseFactor = decreaseFactor;
  GetEngine().Events().Emit("camera_shake", {{"cameras", static_cast<std::int64_t>(code)},
                                             {"seconds", static_cast<double>(time)},
                                             {"amount", static_cast<double>(amount)}});
}

void EffectController::SetUnScaleTimeParticleSystem() {
  const Clock& clock = GetEngine().GetClock();
  if (clock.TimeScale() > 0) return;
  const auto roots = GetEngine().Roots();
  for (const auto& root : roots) AdvanceParticles(*root, clock.UnscaledDeltaTime());
}

void EffectController::doShakeCamera() {
  // Comes before the time check so that the frame which finds the shake over also puts the cameras
  // back, and so that cameras of an earlier code are released when a new shake picks others.
  RestShakenCameras();
  if (shakeTime <= 0) {
    shakeTime = 0;
    return;
  }
  Random& random = GetEngine().GetRandom();
  for (Camera* camera : CamerasOfCode(cameraGetShake)) {
    camera->shakeOffset = InWorldUnits(*camera, PointInBall(random, shakeAmount));
    shaken_.push_back(camera->RefAs<Camera>());
  }
  const float step = GetEngine().GetClock().DeltaTime();
  // The time runs down after the offsets are set, so a started frame is shaken whole: 0.03 s at
  // 0.016 s a frame gives two shaken frames, then rest. During a pause a 1 s shake at factor 1
  // lasts about 50 frames. The factor must be positive for the shake to end by itself.
  shakeTime -= (step > 0 ? step : kPausedShakeStep) * shakeDecreaseFactor;
}

void EffectController::RestShakenCameras() {
  for (const auto& camera : shaken_) {
    if (camera) camera->shakeOffset = {};
  }
  shaken_.clear();
}

std::vector<Camera*> EffectController::CamerasOfCode(int code) const {
  Engine& engine = GetEngine();
  std::vector<Camera*> cameras;
  switch (code) {
    case kBattleCamera:
      cameras = {GameCameras::Battle(engine)};
      break;
    case kScreenCameras:
      cameras = {GameCameras::Screen(engine)};
      break;
    case kBackgroundCamera:
      cameras = {GameCameras::Background(engine)};
      break;
    case kDialogCamera:
      cameras = {GameCameras::Dialog(engine)};
      break;
    case kEveryCamera:
      cameras = {GameCameras::Screen(engine), GameCameras::Battle(engine),
                 GameCameras::Background(engine), GameCameras::Dialog(engine)};
      break;
    default:
      break;
  }
  // A camera that was not found is null here; dropping it lets doShakeCamera use the pointers
  // unchecked.
  std::erase(cameras, nullptr);
  return cameras;
}

void EffectController::Fill(const Ref<TextureWidget>& textureComponent, float time,
                            float startAmount, float endAmount, std::function<void()> onComplete) {
  TextureWidget* widget = textureComponent.Get();
  if (!widget) return;
  widget->SetFillAmount(startAmount);
  // A fill of no time (a table's zero cooldown) is over at its first step.
  const float valueMinus = time > 0 ? kFillStep / FillSeconds(time) : 1.0f;
  // For a time of 4, FillSeconds gives 2 and each step moves 0.02 / 2 = 0.01, so 0 to 1 takes 100
  // steps, and 0 to 0.5 takes 50 steps at the same speed.
  doFill(textureComponent, valueMinus, startAmount, endAmount, std::move(onComplete));
}

// Does not set the widget to startAmount; the two amounts only choose the direction and, when
// rising, the target. Without the hub no step is scheduled and onComplete does not run.
void EffectController::doFill(const Ref<TextureWidget>& textureComponent, float valueMinus,
                              float startAmount, float endAmount,
                              std::function<void()> onComplete) {
  const Master* hub = Master::instance.Get();
  if (!hub) return;
  ScheduleFillStep({textureComponent, valueMinus, startAmount, endAmount, std::move(onComplete)},
                   hub->GetEngine().GetClock().Time() + kFillStep);
}

// Each step is due 0.02 s after the previous one was due, not after it ran, so frames that
// end late do not stretch the fill; the scheduler still never runs two steps in one frame.
void EffectController::ScheduleFillStep(FillRun run, double due) {
  const Master* hub = Master::instance.Get();
  if (!hub) return;
  // A step due at 1.02 that runs at 1.05 makes the next one due at 1.04, already past, so the wait
  // is clamped to zero.
  const double wait = std::max(0.0, due - hub->GetEngine().GetClock().Time());
  Master::WaitAndDo(static_cast<float>(wait), [run = std::move(run), due] { FillStep(run, due); });
}

void EffectController::FillStep(const FillRun& run, double due) {
  TextureWidget* widget = run.widget.Get();
  if (!widget) return;
  // Equal amounts count as rising, so a fill from 1 to 1 completes at its first step.
  const bool decreasing = run.startAmount > run.endAmount;
  widget->SetFillAmount(widget->fillAmount + (decreasing ? -run.valueMinus : run.valueMinus));
  const bool done = decreasing ? widget->fillAmount <= 0 : widget->fillAmount >= run.endAmount;
  if (!done) {
    ScheduleFillStep(run, due + kFillStep);
  } else if (run.onComplete) {
    run.onComplete();
  }
}

Ref<GameObject> EffectController::EffectRoot() {
  Engine& engine = GetEngine();
  if (Ref<GameObject> root = engine.Find(kEffectRootName)) return root;
  const auto blueprint = Master::GetGameObjectInPrefabs(kEffectRootTemplate);
  if (!blueprint) {
    Log::Error(std::string("effects: expected the template \"Prefabs/") + kEffectRootTemplate +
               "\"");
    return {};
  }
  Ref<GameObject> root = engine.Instantiate(*blueprint);
  root->SetPosition({});
  root->SetLocalRotation(0);
  // The lookup above searches for this name, so the next effect finds this root instead of making
  // another.
  root->SetName(kEffectRootName);
  return root;
}

Ref<GameObject> EffectController::CreateEffect(const std::string& effectName, Vec2 position,
                                               float timeToDestroy) {
  // Checked before the root is fetched, so an unknown effect name does not create a root.
  const auto blueprint = Master::GetGameObjectInPrefabs(kEffectsFolder + effectName);
  if (!blueprint) {
    Log::Error("effect \"" + effectName + "\": expected the template \"Prefabs/" + kEffectsFolder +
               effectName + "\"");
    return {};
  }
  const Ref<GameObject> root = EffectRoot();
  if (!root) return {};
  Engine& engine = GetEngine();
  const Ref<GameObject> effect = engine.Instantiate(*blueprint, root.Get());
  // Only a particle system on the effect's top object gets the sorting order; those on its
  // children keep their own.
  if (auto* particles = effect->GetComponent<ParticleSystem>()) {
    particles->sortingOrder = kEffectSortingOrder;
  }
  effect->SetLocalPosition(position);
  // The removal is already scheduled when the caller gets the reference, so code that keeps it
  // must check it before later use.
  engine.Destroy(effect, timeToDestroy);
  engine.Events().Emit("effect_created", {{"id", static_cast<std::int64_t>(effect->InstanceId())},
                                          {"effect", effectName},
                                          {"x", static_cast<double>(position.x)},
                                          {"y", static_cast<double>(position.y)}});
  return effect;
}

}  // namespace lanehold
