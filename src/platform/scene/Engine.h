#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SilentAudio.h"
#include "platform/base/Random.h"
#include "platform/data/ResourceStore.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/save/Preferences.h"
#include "platform/save/ProtectedPreferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/system/AdNetwork.h"
#include "platform/system/Application.h"
#include "platform/system/BuildSettings.h"
#include "platform/system/EventLog.h"
#include "platform/system/Input.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Tween.h"
#include "platform/widgets/PointerDispatch.h"

namespace lanehold {

class Template;
class TemplateLoader;

struct EngineSettings {
  // Searched in order: an overlay first, then generated assets, then the shipped resources.
  std::vector<std::filesystem::path> resourceRoots;
  std::uint64_t seed = 0;
  // Where the player's preferences live ("preferences.xml" inside).
  std::filesystem::path dataDirectory;
  // Turns the simulated ad network on whatever the build settings say (tests).
  bool simulatedAds = false;
};

// Owns the scene graph and the services every component reaches through it: clocks, the
// scheduler, tweens, physics, animators, resources, randomness, the application, the simulated
// ad network and scene loading. One frame runs
// in a fixed order: Start of new components, physics (sync, step, contacts), Update, delayed
// actions and repeating invocations, tweens, animators, LateUpdate, then destroys and a pending
// scene load at the end of the frame. Front ends add input before and rendering after through
// frame hooks.
class Engine {
 public:
  explicit Engine(EngineSettings settings);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Code that keeps class-level state (the game's hub slots, flags and dialog list) registers
  // how to clear it, once, when the program starts; every new engine runs these resets before
  // anything else (and forgets the tamper reports), so no run or test sees what an earlier
  // engine left. Returns true, for use in a static initialiser.
  static bool AddClassStateReset(std::function<void()> reset);

  Clock& GetClock() { return clock_; }
  const Clock& GetClock() const { return clock_; }
  Scheduler& GetScheduler() { return scheduler_; }
  TweenRunner& Tweens() { return tweens_; }
  Physics& GetPhysics() { return physics_; }
  AnimatorSystem& Animators() { return animators_; }
  ResourceStore& Resources() { return resources_; }
  TemplateLoader& Templates() { return *templates_; }
  Random& GetRandom() { return random_; }
  Input& GetInput() { return input_; }
  // Plays the pointer to the widgets (buttons, scroll views) right after input each frame.
  PointerDispatch& Pointer() { return pointer_; }
  EventLog& Events() { return events_; }
  Application& App() { return application_; }
  AdNetwork& Ads() { return ads_; }
  // The sound output: silent until a front end installs a device back end (none: silent again).
  AudioBackend& Audio() { return *audio_; }
  void SetAudio(std::unique_ptr<AudioBackend> audio);
  // The plain store and its tamper-resistant view; both are loaded when the engine starts.
  Preferences& Prefs() { return preferences_; }
  ProtectedPreferences& SecurePrefs() { return protectedPreferences_; }
  const std::filesystem::path& DataDirectory() const { return dataDirectory_; }
  // The build settings (resource "Settings"), read on first use; throws DataError when they
  // are missing or malformed.
  const BuildSettings& Settings();

  // Objects. A new object is a root unless given a parent.
  Ref<GameObject> CreateObject(std::string name, GameObject* parent = nullptr);
  // Copies a template into the scene (under `parent` with local position zero, no rotation,
  // scale one and the parent's layer when one is given); returns the copy's root.
  Ref<GameObject> Instantiate(const Template& blueprint, GameObject* parent = nullptr);
  // Destroys at the end of this frame, after `delaySeconds` of game time, or at once. At once
  // runs the OnDestroy hooks and empties every handle now, but frees the memory only at the end
  // of the frame, so a pointer taken through a handle earlier stays readable (as destroyed).
  void Destroy(const Ref<GameObject>& object);
  void Destroy(const Ref<GameObject>& object, float delaySeconds);
  void DestroyImmediate(const Ref<GameObject>& object);
  void DestroyComponent(const Ref<Component>& component);
  // Keeps the object's root across scene loads.
  void MarkPersistent(GameObject& object);

  const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }
  // The first active object of the name (or alias) in the scene, depth first, or none.
  Ref<GameObject> Find(std::string_view name) const;

  // Scenes: the load happens at the end of the current frame.
  void LoadScene(std::string name);
  // Creates a scene's objects now, beside what exists (start-up objects, tests).
  void AddScene(std::string_view name);
  const std::string& SceneName() const { return sceneName_; }
  bool IsSceneLoadPending() const { return pendingScene_.has_value(); }

  // One frame of `realSeconds`.
  void Frame(float realSeconds);
  // Hooks the front ends run at the start (input) and end (render) of every frame.
  void SetFrameHooks(std::function<void()> beforeFrame, std::function<void()> afterFrame);

  // Ends the run after this frame. `exitStatus` is the program's status; the highest asked wins.
  void Quit(int exitStatus = 0);
  // Also true from the end of a frame in which the event log failed.
  bool QuitRequested() const { return quitRequested_; }
  int ExitStatus() const { return exitStatus_; }

  // Counts objects created so far; the instance number of the next one.
  std::uint64_t NextInstanceId() { return ++instanceCounter_; }

 private:
  friend class GameObject;

  void Adopt(std::shared_ptr<GameObject> object, GameObject* parent);
  void Detach(GameObject& object);
  void RegisterComponent(const std::shared_ptr<Component>& component);
  void WakeComponent(Component& component);
  void DestroyNow(GameObject& object);
  void NotifyDestroyed(GameObject& object);
  void RunStarts();
  void RunUpdates(bool late);
  void FlushDestroys();
  void FlushSceneLoad();
  void CompactComponents();

  Clock clock_;
  Scheduler scheduler_{clock_};
  TweenRunner tweens_{clock_};
  Physics physics_;
  AnimatorSystem animators_;
  ResourceStore resources_;
  std::unique_ptr<TemplateLoader> templates_;
  Random random_;
  Input input_;
  PointerDispatch pointer_;
  EventLog events_{clock_};
  Application application_{events_, clock_};
  AdNetwork ads_{*this};
  std::unique_ptr<AudioBackend> audio_ = std::make_unique<SilentAudio>(clock_);
  std::filesystem::path dataDirectory_;
  Preferences preferences_;
  ProtectedPreferences protectedPreferences_{preferences_};
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::shared_ptr<GameObject>> destroyedThisFrame_;  // kept until the frame ends
  std::vector<std::weak_ptr<Component>> components_;             // creation order
  std::vector<std::weak_ptr<Component>> pendingStarts_;
  bool componentsDestroyed_ = false;
  std::vector<Ref<GameObject>> pendingDestroys_;
  std::vector<Ref<Component>> pendingComponentDestroys_;
  std::optional<std::string> pendingScene_;
  std::string sceneName_;
  std::function<void()> beforeFrame_;
  std::function<void()> afterFrame_;
  std::shared_ptr<Component> engineHost_;  // hosts delayed destroys
  std::optional<BuildSettings> settings_;
  bool simulatedAds_ = false;
  std::uint64_t instanceCounter_ = 0;
  bool quitRequested_ = false;
  int exitStatus_ = 0;
};

}  // namespace lanehold
