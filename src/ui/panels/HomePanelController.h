#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Engine;
class GameObject;
class TextureWidget;

// The level map ("Town Center"): one level button per slot of "LevelButtons" on a map that
// scrolls sideways, the open levels with their stars and the next one to play; from twelve
// completed levels on it glides to bring the next level into view. It carries the sound and
// music switches, the quest alert and the free-reward button. Every "OnOpen" rebuilds it.
//
// It also keeps the timed-action utilities: the last time of a named action, stored as seconds
// since 1970 by the local clock, and whether enough time has passed since.
class HomePanelController : public Component {
 public:
  // The scroll range of the map: its local x runs from 0 (the first levels) to this.
  static constexpr float kMapScrollEnd = -2320;
  // The clip offset the map is left with at that end.
  static constexpr float kMapScrollEndClip = 2323;
  // Completed levels from which the map glides to the next level to play.
  static constexpr int kLevelsBeforeGlide = 12;
  static constexpr float kGlideStrength = 100;

  static inline Ref<HomePanelController> instance;

  Ref<GameObject> levelButtons;
  Ref<GameObject> levelSelectPanel;
  Ref<TextureWidget> soundTexture;
  Ref<TextureWidget> musicTexture;
  Ref<GameObject> alertQuestCompleteIcon;

  // The refreshes of every visit: the switches' crosses, the level buttons, the quest alert.
  void OnOpen();
  void SetSettings();
  void SetLevelButton();
  void CheckAlertQuestComplete();
  void ToggleAudioSettingButton_OnClick(GameObject& button);
  // The gift: the free-reward dialog, which pays what it shows.
  void FreeRewardButton_OnClick();

  // ---- Timed actions ----
  // Seconds from 1970-01-01 00:00 to now on the local clock (the application's date and time).
  static double GetCurrentTime(Engine& engine);
  static void SetActionTime(Engine& engine, std::string_view action);
  static void SetActionTime(Engine& engine, std::string_view action, double time);
  // The stored time of the action, 0 when none is stored.
  static double GetActionTime(Engine& engine, std::string_view action);
  // Seconds since the stored time, 0 when none is stored.
  static double GetActionDeltaTime(Engine& engine, std::string_view action);
  // Whether `time` whole seconds have passed since the action's stored time. With none stored:
  // `availableFirstTime`, and when that is false the clock starts now.
  static bool IsActionAvailable(Engine& engine, std::string_view action, int time,
                                bool availableFirstTime);
  static void SetDouble(Engine& engine, std::string_view key, double value);
  static double GetDouble(Engine& engine, std::string_view key, double defaultValue);
  // The shortest text that reads back as the same double; an empty or unreadable text reads 0.
  static std::string DoubleToString(double value);
  static double StringToDouble(std::string_view text);

  // The rewarded video may be offered again: two minutes after it was last shown.
  bool IsAvailableToShow();
  bool IsActionAvailable();
  bool IsAdAvailable() const { return true; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ListenToButtons();
  void KeepMapInRange();
  void GlideToSlot(float slotX);
  static bool HasQuestToClaim();
  // The first battle's tutorial; or else, with stars to spend, the unit upgrade tutorial; or
  // else, while the timed free reward waits, the free reward's.
  void OfferTutorials();
};

}  // namespace lanehold
