#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace lanehold {

class Panel;

// Base of every dialog. The dialog manager creates a dialog from its template, calls OnOpen,
// slides it in and later out; the dialog's own hooks run in this order: AssignObjects and
// OnAwake when created, OnOpen, then on the first frame the open sound and OnStart, OnUpdate
// every frame, OnShowComplete when the slide-in ends. Close slides it out to the top.
class DialogController : public Component {
 public:
  enum class ShowDialogType {
    FromLeft = 0,
    FromTop = 1,
    FromRight = 2,
    FromBottom = 3,
    Center = 4
  };
  enum class CloseDialogType { ToLeft = 0, ToTop = 1, ToRight = 2, ToBottom = 3 };
  enum class BannerAdPosition { Top = 0, Bottom = 1 };

  std::function<void()> onCloseComplete;
  bool isAutoPlaySound = true;
  bool isShowBannerAd = true;
  BannerAdPosition bannerAdPosition = BannerAdPosition::Bottom;

  virtual void OnOpen(const std::vector<std::string>& arguments, std::function<void()> closeAction);
  // Plays the open/close sound and slides the dialog out to the top in 0.4 s; then runs
  // `onComplete` when given, the stored close action otherwise.
  virtual void Close(std::function<void()> onComplete = nullptr);
  virtual void OnShowComplete() {}
  // Whether the dialog is still playing out a result the player should see; no ad covers it.
  virtual bool IsShowingResult() const { return false; }
  void PlayShowHideSound();

  // The panel on the dialog's top object, whose alpha and depth the manager sets.
  Panel* TopPanel() const;

 protected:
  // Lets the template's buttons with the message "CloseButton_OnClick" close the dialog: the
  // click sound, then the standard close with the stored close action.
  void ListenToCloseButton();
  // True the first time only, so a dialog's ways out act once however often they are tapped
  // while it slides out.
  bool FirstWayOut() { return !std::exchange(leaving_, true); }

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void AssignObjects() {}
  virtual void ShowBannerAd() {}

  void Awake() final;
  void Start() final;
  void Update() final;
  void OnDestroy() override;

 private:
  bool leaving_ = false;
};

}  // namespace lanehold
