#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "profile/AdScreen.h"
#include "ui/dialogs/DialogController.h"

namespace lanehold {

class Camera;
class GameObject;
class Template;

// Base of each scene's screen controller. It finds the screen's widget root and anchors, owns
// the dialog manager (dialogs stack under one dialog root shared by all screens) and plays the
// curtain transition between scenes. Every animation here runs in real time, so it keeps going
// while a paused battle holds the time scale at 0. Every screen is what the ad component sees
// of the screen on show (`Profile::Screen`).
class UIController : public Component, public AdScreen {
 public:
  // The dialog manager's state, shared by every screen and kept across scene loads.
  struct Dialog {
    static inline Ref<Camera> camera;
    static inline Ref<GameObject> root;
    static inline Ref<GameObject> blackPanel;
    static inline Ref<GameObject> blockTouch;
    static inline std::vector<Ref<GameObject>> listDialogShowing;

    struct ListDialogs {
      static constexpr const char* FillEnergyDialog = "FillEnergyDialog";
      static constexpr const char* FreeRewardDialog = "FreeRewardDialog";
      static constexpr const char* GotRewardDialog = "GotRewardDialog";
      static constexpr const char* LevelCompleteDialog = "LevelCompleteDialog";
      static constexpr const char* NewUnitUnlockDialog = "NewUnitUnlockDialog";
      static constexpr const char* NewSkillUnlockDialog = "NewSkillUnlockDialog";
      static constexpr const char* PauseGame = "PauseGame";
      static constexpr const char* RatingDialog = "RatingDialog";
      static constexpr const char* EnemyInfoDialog = "EnemyInfoDialog";
      static constexpr const char* ExitGameDialog = "ExitGameDialog";
    };
  };

  // Whether an open dialog is still playing out its result (the battle's stars and rewards).
  static bool IsDialogShowingResult();
  bool IsShowingResult() const override { return IsDialogShowingResult(); }
  // The energy dialog, when open, refills the energy and closes.
  void RefillEnergyThroughDialog() override;

  static constexpr int kOlderDialogDepth = 48;
  static constexpr int kTopDialogDepth = 100;

  Ref<GameObject> uiRoot;
  Ref<Camera> myCamera;
  std::shared_ptr<const Template> pf_transition;
  Ref<GameObject> dialogPanel;
  std::array<Ref<GameObject>, 5> pos;

  // Opens the dialog "UI/Dialogs/" + name over the screen; false, with a line in the log, when
  // its template or the dialog root is missing.
  bool ShowDialog(const std::string& dialogName, float duration, std::vector<std::string> agruments,
                  std::function<void()> onComplete, std::function<void()> onCloseComplete,
                  DialogController::ShowDialogType showDialogType, bool isBlockTouch,
                  bool isTouchAnywhereToCloseDialog, bool isHightlight);
  void CloseDialog(GameObject* dialog, float speed, std::function<void()> onComplete,
                   DialogController::CloseDialogType closeDialogType, bool isBlockTouch,
                   bool isTouchAnywhereToCloseDialog, bool isHightlight);
  // The curtain: closes in `time` s, runs `onHalfComplete` (callers load a scene there), holds
  // `delay` s, opens in `time` s, runs `onComplete`.
  virtual void Transition(std::function<void()> onHalfComplete, std::function<void()> onComplete,
                          float time, float delay);

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void AssignObject() {}

  void Awake() final;
  void Start() final;
  void Update() override;
  void LateUpdate() final;
  void OnDestroy() override;

 private:
  void FindScreenObjects();
  void EnsureDialogRoot();
  void ScheduleAdCheck();
  static void ForgetClosedDialogs();
  static void SetStackingDepth(GameObject& dialog, int depth);
  static void FadePanel(GameObject& dialog, float from, float to, float seconds);
};

}  // namespace lanehold
