/*
 * Runs the scene from engine construction through each frame to teardown. Shared pointers in the
 * root and child lists own the objects, while the component lists hold weak pointers and never
 * keep anything alive. Destroy, DestroyComponent and LoadScene only record a request, which Frame
 * carries out after the updates; DestroyImmediate acts at once but still leaves the memory until
 * the frame's end. Hooks may create or destroy objects while a list is being walked, so the loops
 * here work on copies, by index or on lists swapped out beforehand.
 */
#include "platform/scene/Engine.h"

#include <algorithm>

#include "platform/data/RequiredTable.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/save/CheatingDetector.h"
#include "platform/scene/TemplateLoader.h"

namespace lanehold {

namespace {

// A function-local static is built on first call, so static initialisers in other source files can
// register whatever order they run in.
std::vector<std::function<void()>>& ClassStateResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

void ResetClassState() {
  for (const auto& reset : ClassStateResets()) reset();
  CheatingDetector::Reset();
}

}  // namespace

bool Engine::AddClassStateReset(std::function<void()> reset) {
  ClassStateResets().push_back(std::move(reset));
  return true;
}

Engine::Engine(EngineSettings settings)
    : resources_(std::move(settings.resourceRoots)),
      templates_(std::make_unique<TemplateLoader>(*this)),
      random_(settings.seed),
      dataDirectory_(std::move(settings.dataDirectory)),
      preferences_(dataDirectory_ / "preferences.xml"),
      engineHost_(std::make_shared<Component>()),
      simulatedAds_(settings.simulatedAds) {
  // The members are already built here, so their constructors must not count on cleared class
  // state. That state belongs to the process: creating a second engine clears it for the first as
  // well.
  ResetClassState();
  physics_.SetCollisionMatrix(CollisionMatrix::Load(resources_));
  preferences_.Load();
}

Engine::~Engine() {
  // A copy, because DestroyNow erases each root from roots_. The OnDestroy hooks run here, while
  // the engine's services still exist.
  const auto roots = roots_;
  for (const auto& root : roots) DestroyNow(*root);
  destroyedThisFrame_.clear();
}

const BuildSettings& Engine::Settings() {
  if (!settings_) {
    settings_ = ReadRequiredRecord<BuildSettings>(resources_, "Settings", "BuildSettings",
                                                  "the build settings file");
    // The flag can only switch simulation on; false leaves the file's own choice.
    if (simulatedAds_) settings_->AdsSimulated = true;
  }
  return *settings_;
}

Ref<GameObject> Engine::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  if (parent) object->SetLayer(parent->Layer());
  Ref<GameObject> ref(object);
  Adopt(std::move(object), parent);
  return ref;
}

Ref<GameObject> Engine::Instantiate(const Template& blueprint, GameObject* parent) {
  return templates_->Instantiate(blueprint, parent);
}

void Engine::Adopt(std::shared_ptr<GameObject> object, GameObject* parent) {
  object->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(object));
}

// Erasing drops the tree's owning pointer, and the object is still written to afterwards, so the
// caller must hold a shared pointer to it.
void Engine::Detach(GameObject& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  std::erase_if(siblings, [&](const auto& sibling) { return sibling.get() == &object; });
  object.parent_ = nullptr;
}

void Engine::RegisterComponent(const std::shared_ptr<Component>& component) {
  components_.push_back(component);
  pendingStarts_.push_back(component);
}

void Engine::WakeComponent(Component& component) {
  if (component.awoken_ || component.IsDestroyed()) return;
  // Set before the call, so a nested wake cannot run Awake twice.
  component.awoken_ = true;
  component.Awake();
}

void Engine::Destroy(const Ref<GameObject>& object) {
  if (object) pendingDestroys_.push_back(object);
}

void Engine::Destroy(const Ref<GameObject>& object, float delaySeconds) {
  // No delay is this frame's end, not a scheduler pass on the next frame.
  if (delaySeconds <= 0) {
    Destroy(object);
    return;
  }
  // Hosted by the engine's own component, so stopping the delayed actions of the object's
  // components does not cancel its destruction. The scheduler runs before FlushDestroys, so the
  // object goes in the same frame the delay expires.
  scheduler_.Schedule(Ref<Component>(engineHost_), delaySeconds, TimeKind::Game,
                      [this, object] { Destroy(object); });
}

void Engine::DestroyImmediate(const Ref<GameObject>& object) {
  if (GameObject* target = object.Get()) DestroyNow(*target);
}

void Engine::DestroyComponent(const Ref<Component>& component) {
  if (component) pendingComponentDestroys_.push_back(component);
}

void Engine::DestroyNow(GameObject& object) {
  if (object.IsDestroyed()) return;
  // Freed at the end of the frame, not now: callers and components may still hold pointers
  // they took through a handle this frame, and those read as destroyed until the flush.
  destroyedThisFrame_.push_back(object.shared_from_this());
  NotifyDestroyed(object);
  Detach(object);
  componentsDestroyed_ = true;
}

// Works from the top down, marking each component right after its hook and the object last. With
// components A then B, A's hook still finds B alive, while B's hook finds A destroyed.
void Engine::NotifyDestroyed(GameObject& object) {
  const auto components = object.components_;
  for (const auto& component : components) {
    if (component->awoken_ && !component->IsDestroyed()) component->OnDestroy();
    component->MarkDestroyed();
  }
  const auto children = object.children_;
  for (const auto& child : children) NotifyDestroyed(*child);
  object.MarkDestroyed();
}

void Engine::MarkPersistent(GameObject& object) {
  // FlushSceneLoad looks at the flag on roots only, so a mark on a child would have no effect.
  object.Root()->persistent_ = true;
}

namespace {

GameObject* FindActive(const std::vector<std::shared_ptr<GameObject>>& objects,
                       std::string_view name) {
  for (const auto& object : objects) {
    // Skipping an inactive object skips its whole subtree, so testing ActiveSelf at each level
    // amounts to active in the hierarchy.
    if (object->IsDestroyed() || !object->ActiveSelf()) continue;
    if (object->AnswersTo(name)) return object.get();
    if (GameObject* found = FindActive(object->Children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

Ref<GameObject> Engine::Find(std::string_view name) const {
  GameObject* found = FindActive(roots_, name);
  return found ? found->SelfRef() : Ref<GameObject>();
}

void Engine::Quit(int exitStatus) {
  if (!quitRequested_) events_.Emit("quit");
  quitRequested_ = true;
  // Quit(2) followed by Quit(0) leaves 2. The status starts at 0, so a negative one has no effect.
  exitStatus_ = std::max(exitStatus_, exitStatus);
}

void Engine::LoadScene(std::string name) {
  // The last request in a frame wins: asking for A and then B loads only B.
  pendingScene_ = std::move(name);
}

void Engine::AddScene(std::string_view name) {
  const auto scene = templates_->LoadScene(name);
  templates_->InstantiateScene(*scene);
  events_.Emit("scene_loaded", {{"scene", std::string(name)}});
}

void Engine::SetFrameHooks(std::function<void()> beforeFrame, std::function<void()> afterFrame) {
  beforeFrame_ = std::move(beforeFrame);
  afterFrame_ = std::move(afterFrame);
}

void Engine::Frame(float realSeconds) {
  clock_.Advance(realSeconds);
  if (beforeFrame_) beforeFrame_();
  pointer_.Update(*this);
  RunStarts();
  physics_.Step(clock_.DeltaTime());
  RunUpdates(false);
  scheduler_.Run();
  tweens_.Update();
  animators_.Advance(clock_.DeltaTime());
  RunUpdates(true);
  FlushDestroys();
  FlushSceneLoad();
  // Cleared after both flushes, so objects destroyed by a scene change are released here too.
  destroyedThisFrame_.clear();
  // A log with holes would mislead the tools that read it: the run stops instead.
  if (!events_.Failure().empty()) quitRequested_ = true;
  if (afterFrame_) afterFrame_();
}

void Engine::RunStarts() {
  // Components created by a Start are started in the same pass.
  std::vector<std::weak_ptr<Component>> waiting;
  // The size is read again each round because Start may append. Components not yet awake or active
  // are carried to the next frame; expired, destroyed or already started ones drop out.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    const auto component = pendingStarts_[i].lock();
    if (!component || component->IsDestroyed() || component->started_) continue;
    if (!component->awoken_ || !component->IsActiveAndEnabled()) {
      waiting.push_back(component);
      continue;
    }
    const auto keepObject = component->object_->shared_from_this();
    component->started_ = true;
    component->Start();
  }
  pendingStarts_ = std::move(waiting);
}

void Engine::RunUpdates(bool late) {
  const std::size_t count = components_.size();  // components created now wait for their Start
  // Indexing survives reallocation when an update adds components. Entries are removed only in the
  // end-of-frame flushes, so count stays valid throughout.
  for (std::size_t i = 0; i < count; ++i) {
    const auto component = components_[i].lock();
    if (!component || !component->started_ || !component->IsActiveAndEnabled()) continue;
    const auto keepObject = component->object_->shared_from_this();
    if (late) {
      component->LateUpdate();
    } else {
      component->Update();
    }
  }
}

void Engine::FlushDestroys() {
  // OnDestroy hooks may queue more destroys, so this repeats until both queues are empty. A
  // component whose object went in the same round has an empty handle by now and is skipped, so
  // its hook does not run twice.
  while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
    const auto objects = std::exchange(pendingDestroys_, {});
    for (const auto& object : objects) DestroyImmediate(object);
    const auto components = std::exchange(pendingComponentDestroys_, {});
    for (const auto& ref : components) {
      Component* component = ref.Get();
      if (!component) continue;
      if (component->awoken_) component->OnDestroy();
      component->MarkDestroyed();
      component->object_->RemoveDestroyedComponents();
      componentsDestroyed_ = true;
    }
  }
  if (componentsDestroyed_) CompactComponents();
}

void Engine::CompactComponents() {
  std::erase_if(components_, [](const std::weak_ptr<Component>& weak) {
    const auto component = weak.lock();
    return !component || component->IsDestroyed();
  });
  componentsDestroyed_ = false;
}

void Engine::SetAudio(std::unique_ptr<AudioBackend> audio) {
  audio_ = audio ? std::move(audio) : std::make_unique<SilentAudio>(clock_);
}

void Engine::FlushSceneLoad() {
  if (!pendingScene_) return;
  std::string name = std::move(*pendingScene_);
  // Cleared before any hook runs, so a LoadScene called during the switch is kept for the end of
  // the next frame.
  pendingScene_.reset();
  const auto roots = roots_;
  for (const auto& root : roots) {
    if (!root->persistent_) DestroyNow(*root);
  }
  CompactComponents();
  // Set before AddScene, so code run while the objects are created already sees the new name.
  sceneName_ = name;
  AddScene(name);
}

}  // namespace lanehold
