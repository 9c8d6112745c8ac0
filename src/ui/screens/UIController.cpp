/*
 * Prepares a screen when it awakes and moves dialogs in and out with tweens. Awake finds the
 * widget root and the anchors and makes sure the shared dialog root exists before the derived
 * screen's hooks run. ShowDialog copies a template under that root, lists it and slides it to the
 * centre; CloseDialog slides it out and does its bookkeeping only when that tween ends. The root
 * and the list are static, so a screen also meets what the one before it left there.
 */
#include "ui/screens/UIController.h"

#include <algorithm>

#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateLoader.h"
#include "platform/time/Tween.h"
#include "platform/widgets/Panel.h"
#include "profile/AdController.h"
#include "profile/Profile.h"
#include "ui/dialogs/FillEnergyDialog.h"
#include "ui/screens/Transition.h"

namespace lanehold {

namespace {

// The order is a contract: pos[i] holds the anchor of the i-th name, the show and close types are
// cast to the same indices, and index 4 is the place where an opened dialog comes to rest.
constexpr const char* kAnchorNames[5] = {"Pos_Left", "Pos_Top", "Pos_Right", "Pos_Bottom",
                                         "Pos_Center"};
constexpr float kAdCheckDelay = 0.7f;

// Each engine starts with no dialog root and no dialog showing.
[[maybe_unused]] const bool kDialogStateReset = Engine::AddClassStateReset([] {
  UIController::Dialog::camera = {};
  UIController::Dialog::root = {};
  UIController::Dialog::blackPanel = {};
  UIController::Dialog::blockTouch = {};
  UIController::Dialog::listDialogShowing.clear();
});

// The first object of the name in the scene, active or not.
GameObject* FindAnywhere(Engine& engine, std::string_view name) {
  for (const auto& root : engine.Roots()) {
    if (GameObject* found = Master::GetChildByName(root.get(), name)) return found;
  }
  return nullptr;
}

void SetActiveIfPresent(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Derived screens extend this through the two hooks at the end, which may already use uiRoot and
// pos; calling them earlier would hand them empty handles.
void UIController::Awake() {
  Master::RegisterIfEmpty(Profile::Screen, *this);
  FindScreenObjects();
  EnsureDialogRoot();
  AssignObject();
  OnAwake();
}

void UIController::FindScreenObjects() {
  uiRoot = RefOf(FindAnywhere(GetEngine(), "UI Root"));
  myCamera = Master::GetComponentOfChild<Camera>(uiRoot.Get(), "Camera");
  pf_transition = Master::GetGameObjectInPrefabs("UI/Transition");
  dialogPanel = RefOf(Master::GetChildByName(uiRoot.Get(), "Dialogs"));
  // A scene without its own anchors gets a copy of the shared set. This has to come before the
  // loop below, which looks for the anchors under the same root.
  if (uiRoot && !Master::GetChildByName(uiRoot.Get(), "PosUI")) {
    if (const auto anchors = Master::GetGameObjectInPrefabs("PosUI")) {
      GetEngine().Instantiate(*anchors, uiRoot.Get())->SetName("PosUI");
    }
  }
  for (std::size_t i = 0; i < pos.size(); ++i) {
    pos[i] = RefOf(Master::GetChildByName(uiRoot.Get(), kAnchorNames[i]));
  }
}

void UIController::EnsureDialogRoot() {
  GameObject* existing = FindAnywhere(GetEngine(), "Dialog Root");
  if (!existing) {
    if (const auto blueprint = Master::GetGameObjectInPrefabs("UI/Dialogs/Dialog Root")) {
      Dialog::root = GetEngine().Instantiate(*blueprint);
      Dialog::root->SetName("Dialog Root");
    }
  } else if (!Dialog::root) {
    Dialog::root = existing->SelfRef();  // found in the scene before any screen stored one
  }
  if (!Dialog::root) {
    Log::Error("the dialog root template \"Prefabs/UI/Dialogs/Dialog Root\" is missing");
    return;
  }
  Dialog::blackPanel = RefOf(Master::GetChildByName(Dialog::root.Get(), "Blackpanel"));
  Dialog::blockTouch = RefOf(Master::GetChildByName(Dialog::root.Get(), "BlockTouch"));
  Dialog::camera = Master::GetComponentOfChild<Camera>(Dialog::root.Get(), "Camera");
  // Each new screen starts with the root switched off; ShowDialog switches it on when needed.
  Dialog::root->SetActive(false);
}

void UIController::Start() {
  OnStart();
  ScheduleAdCheck();
}

void UIController::Update() {
  OnUpdate();
}

void UIController::LateUpdate() {
  OnLateUpdate();
}

void UIController::OnDestroy() {
  CancelRepeatingInvocations();
  StopAllDelayedActions();
}

// Called from Start and from each ShowDialog, so a check follows 0.7 s after a screen starts or a
// dialog is asked for.
void UIController::ScheduleAdCheck() {
  Master::WaitAndDo(
      kAdCheckDelay, [] { AdController::CheckAndShowAd(); }, SelfRef(), true);
}

bool UIController::IsDialogShowingResult() {
  // An entry whose object is gone or has no controller counts as not showing a result, and an
  // empty list gives false.
  return std::ranges::any_of(Dialog::listDialogShowing, [](const Ref<GameObject>& dialog) {
    const auto* controller = dialog ? dialog->GetComponent<DialogController>() : nullptr;
    return controller && controller->IsShowingResult();
  });
}

void UIController::RefillEnergyThroughDialog() {
  if (FillEnergyDialog* dialog = FillEnergyDialog::instance.Get()) {
    dialog->ReMax_Energy();
    dialog->CloseButton_OnClick();
  }
}

void UIController::ForgetClosedDialogs() {
  // A dialog that died with its scene is no longer showing.
  std::erase_if(Dialog::listDialogShowing, [](const Ref<GameObject>& dialog) { return !dialog; });
}

void UIController::SetStackingDepth(GameObject& dialog, int depth) {
  if (auto* panel = dialog.GetComponent<Panel>()) panel->depth = depth;
}

void UIController::FadePanel(GameObject& dialog, float from, float to, float seconds) {
  Panel* panel = dialog.GetComponent<Panel>();
  if (!panel) return;
  // Set at once, so the fade begins from this value whatever alpha the template carries.
  panel->alpha = from;
  TweenOptions options = RealTimeTween(seconds);
  options.ease = Ease::Linear;
  FadePanelTo(panel->RefAs<Panel>(), to, std::move(options));
}

bool UIController::ShowDialog(const std::string& dialogName, float duration,
                              std::vector<std::string> agruments, std::function<void()> onComplete,
                              std::function<void()> onCloseComplete,
                              DialogController::ShowDialogType showDialogType, bool isBlockTouch,
                              bool, bool isHightlight) {
  ScheduleAdCheck();
  AdController::ShowBanner();
  // Dead handles have to go first, because the depth loop below dereferences each entry without a
  // test.
  ForgetClosedDialogs();
  const auto blueprint = Master::GetGameObjectInPrefabs("UI/Dialogs/" + dialogName);
  // Tested before the root and the older dialogs are touched, so a failure leaves the stack as it
  // was. Neither callback runs in that case; the caller learns of it from the result alone.
  if (!Dialog::root || !blueprint) {
    Log::Error("cannot open dialog \"" + dialogName +
               "\": its template or the dialog root is missing");
    return false;
  }
  Dialog::root->SetActive(true);
  SetActiveIfPresent(Dialog::blockTouch, isBlockTouch);
  SetActiveIfPresent(Dialog::blackPanel, isHightlight);
  for (std::size_t i = 0; i < Dialog::listDialogShowing.size(); ++i) {
    SetStackingDepth(*Dialog::listDialogShowing[i], kOlderDialogDepth - static_cast<int>(i));
  }
  const Ref<GameObject> dialog = GetEngine().Instantiate(*blueprint, Dialog::root.Get());
  if (auto* controller = dialog->GetComponent<DialogController>()) {
    // The close callback is handed to the dialog's own controller; this class keeps no copy of it.
    controller->OnOpen(agruments, std::move(onCloseComplete));
  }
  FadePanel(*dialog, 0, 1, duration);
  Dialog::listDialogShowing.push_back(dialog);
  const auto start = static_cast<std::size_t>(showDialogType);
  // Without a matching anchor the dialog starts from its template's position.
  if (start < pos.size() && pos[start]) dialog->SetPosition(pos[start]->Position());
  GetEngine().Events().Emit("dialog_opened", {{"dialog", dialogName}});
  auto arrived = [dialog, onComplete = std::move(onComplete)] {
    if (auto* controller = dialog ? dialog->GetComponent<DialogController>() : nullptr) {
      controller->OnShowComplete();
    }
    if (onComplete) onComplete();
  };
  // If the centre anchor is missing, the target is the dialog's present position, so the tween
  // still runs its time and reports the arrival.
  MoveTo(dialog, pos[4] ? pos[4]->Position() : dialog->Position(), Space::World,
         RealTimeTween(duration, std::move(arrived)));
  return true;
}

void UIController::CloseDialog(GameObject* dialog, float speed, std::function<void()> onComplete,
                               DialogController::CloseDialogType closeDialogType, bool, bool,
                               bool) {
  if (!dialog) return;
  const auto index = static_cast<std::size_t>(closeDialogType);
  // Only the four sides are exits; an index of 4 or more leaves through the top, pos[1].
  const Ref<GameObject> anchor = index < 4 ? pos[index] : pos[1];
  FadePanel(*dialog, 1, 0, speed);
  const Ref<GameObject> closing = dialog->SelfRef();
  auto closed = [closing, onComplete = std::move(onComplete)] {
    ForgetClosedDialogs();
    auto& showing = Dialog::listDialogShowing;
    // The closing dialog is still listed here, so a size above 1 means that another one stays
    // open. With A and B listed and B closing, the size is 2 and A, at index 0, is raised to the
    // top depth. This counts on the closing dialog being the last entry.
    if (showing.size() > 1) {
      SetStackingDepth(*showing[showing.size() - 2], kTopDialogDepth);
    } else {
      SetActiveIfPresent(Dialog::root, false);
      SetActiveIfPresent(Dialog::blockTouch, false);
      SetActiveIfPresent(Dialog::blackPanel, false);
    }
    // Runs after the root was switched off, so a callback that opens another dialog switches it on
    // again and it stays on.
    if (onComplete) onComplete();
    // The handle is tested again because the callback may have destroyed the dialog.
    if (!closing) return;
    std::erase(showing, closing);
    Engine& engine = closing->GetEngine();
    engine.Events().Emit("dialog_closed", {{"dialog", closing->Name()}});
    engine.Destroy(closing);
    AdController::HideBanner();
  };
  MoveTo(closing, anchor ? anchor->Position() : dialog->Position(), Space::World,
         RealTimeTween(speed, std::move(closed)));
}

void UIController::Transition(std::function<void()> onHalfComplete,
                              std::function<void()> onComplete, float time, float delay) {
  // Without a curtain the halfway action still runs, at once, since callers change the scene in
  // it.
  if (!pf_transition) {
    Log::Error("the curtain template \"Prefabs/UI/Transition\" is missing");
    if (onHalfComplete) onHalfComplete();
    return;
  }
  const Ref<GameObject> curtain = GetEngine().Instantiate(*pf_transition);
  // The namespace is spelled out because the plain name means this method inside the class.
  if (auto* transition = curtain->GetComponent<lanehold::Transition>()) {
    transition->doTransition(std::move(onHalfComplete), std::move(onComplete), time, delay);
  }
}

}  // namespace lanehold
