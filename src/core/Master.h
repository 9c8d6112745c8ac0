#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/AudioController.h"
#include "core/Constants.h"
#include "core/FrameAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class Template;
class EffectController;
class QuestProgress;
class TouchController;

// The hub: lives for the whole run on a persistent object. It holds the slots of the shared
// services (the layers above keep theirs beside their controllers: data/Tables.h,
// profile/Profile.h, battle/flow/Battle.h, ui/screens/Screens.h), the two battle flags, delayed
// actions, and small shared utilities. Slots are weak: a controller whose object died reads as an
// empty slot.
class Master : public Component {
 public:
  enum class Platform { Android = 0, iOS = 1 };

  Constants cons;
  int timesLevelCompleteToShowRatingDialog = 0;
  Platform platform = Platform::Android;
  std::string linkGooglePlay;
  std::string linkAppStore;
  std::string linkGooglePlayDeveloperStore;
  std::string linkAppsStoreDeveloperStore;
  std::string linkInMarket;

  static inline Ref<Master> instance;
  static inline Ref<AudioController> Audio;
  static inline Ref<TouchController> Touch;
  static inline Ref<EffectController> Effect;
  // The quest table, seen as what the game reports to it (data/QuestDataController has the
  // rest); while it is empty quest reports are skipped.
  static inline Ref<QuestProgress> QuestData;
  static inline bool isGameStart = false;
  static inline bool isLevelComplete = false;
  static inline int defaultPanelMenu = 0;

  // The registry rule: a new controller takes its slot when the slot is empty (nothing, or a
  // controller whose object was destroyed). Returns whether it took the slot. The slot may name
  // an interface the controller implements.
  template <class T, class C>
  static bool RegisterIfEmpty(Ref<T>& slot, C& controller) {
    if (slot) return false;
    slot = controller.template RefAs<C>();
    return true;
  }

  // Runs `onComplete` once after `time` seconds of game time, or of real time when
  // `isRunWithoutTimeSale`; hosted by `host`, or by the hub when no host is given. It never
  // runs inside this call, and dies with its host: a host already gone drops it at once, so
  // an action that captured its component never outlives it.
  static void WaitAndDo(float time, std::function<void()> onComplete,
                        std::optional<Ref<Component>> host = std::nullopt,
                        bool isRunWithoutTimeSale = false);
  // The real-time wait: runs `then` once `time` real seconds have passed, hosted by `host`.
  static void WaitForRealSeconds(float time, std::function<void()> then, Ref<Component> host);

  // Templates by resource path under "Prefabs/"; nothing when there is none (or no hub).
  static std::shared_ptr<const Template> GetGameObjectInPrefabs(std::string_view path);
  static std::shared_ptr<const Template> GetUnitPrefabByID(std::string_view unitID);
  static std::shared_ptr<const Template> GetEnemyPrefabByID(std::string_view enemyID);
  static std::shared_ptr<const Template> GetSkillPrefabByID(std::string_view skillID);

  // The first object named `childName` among `parent` and its descendants, active or not,
  // depth first, parent before children; nullptr when none matches.
  static GameObject* GetChildByName(GameObject* parent, std::string_view childName);
  // The component T on the descendant of that name (as GetChildByName finds it), or none.
  template <class T>
  static Ref<T> GetComponentOfChild(GameObject* parent, std::string_view childName) {
    GameObject* holder = GetChildByName(parent, childName);
    return holder ? holder->template GetComponentRef<T>() : Ref<T>();
  }

  // `value` grown by `increasePercent` % `times` times over, in single precision.
  static float Compound(float value, int times, float increasePercent);
  // Compounds `increasePercent` % `times` times, then takes one and a half times the result to
  // one decimal place (ties to even), in single precision.
  static float IncreaseValues(float value, int times, float increasePercent);

  // Frame animation (FrameAnimation.cpp). Shows the numbered images of the folder one after
  // another on the image, a step every `delay` seconds of game time: frames `startIndex` to
  // `endIndex` (positions in the sorted folder), or the whole folder for a negative `startIndex`;
  // once, then `onComplete` a step after the last frame, or in a loop. A live host first stops
  // every delayed action it hosts (an earlier run included). The run hosts its steps on `host`, or
  // the hub when none is given, and ends silently with the host or the image.
  static void PlayAnimation(AnimationImage imageComponent, std::string_view pathToTuxturesAnimation,
                            int startIndex, int endIndex, float delay, bool isLoop,
                            std::function<void()> onComplete,
                            std::optional<Ref<Component>> host = std::nullopt);
  // Schedules the run's next step, `delay` after its last one (after now for its first).
  static void doPlayAnimation(AnimationRun run);

  // Plays a one-shot sound through the registered audio controller; nothing without one.
  static void PlaySound(std::string_view name, float volume = AudioController::kDefaultVolume);
  // The click every button makes: "snd_click" at 0.3.
  static void PlaySoundButtonClick();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace lanehold
