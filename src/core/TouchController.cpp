/*
 * Routes the pointer to the objects beneath it and to registered actions, once a frame. For each
 * phase of a touch the list of objects is rebuilt, the message is sent to those allowed to hear
 * it, and then the actions of that phase run. The list combines two rules: a widget hides
 * colliders of cameras behind its own, and a listed blocker silences objects without the
 * unblockable tag. Handlers may change the list, the registrations or the objects themselves, so
 * loops that call out work on copies and check that each target still lives.
 */
#include "core/TouchController.h"

#include <algorithm>
#include <iterator>

#include "core/GameCameras.h"
#include "core/Master.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/PointerDispatch.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(TouchController);

namespace {

bool IsUnblockable(const GameObject& object) {
  return object.CompareTag(TouchController::kUnblockableTag);
}

// Where the camera of the widget that takes the pointer stands among `cameras`, or -1 (also when
// a collider that takes the pointer first keeps it from the widget).
int IndexOfPointerWidgetCamera(Engine& engine, const std::vector<Camera*>& cameras, Vec2 screen) {
  const Camera* camera = PointerDispatch::PressTargetAt(engine, screen).camera;
  const auto found = std::find(cameras.begin(), cameras.end(), camera);
  return found == cameras.end() ? -1 : static_cast<int>(std::distance(cameras.begin(), found));
}

std::string NamesOf(const std::vector<Ref<GameObject>>& objects) {
  std::string names;
  for (const auto& object : objects) {
    if (!object) continue;
    if (!names.empty()) names += ",";
    names += object->Name();
  }
  return names;
}

}  // namespace

void TouchAction::Run() const {
  if (!IsEmpty() && run_) run_();
}

bool TouchAction::operator==(const TouchAction& other) const {
  // The stored comparer casts both operations to this action's owner type. A member function of
  // another class fails the cast and compares unequal, so operations of different types can be
  // compared.
  return target_ == other.target_ && sameOperation_(operation_, other.operation_);
}

void TouchController::Awake() {
  Master::RegisterIfEmpty(Master::Touch, *this);
}

void TouchController::Update() {
  TouchStep();
  PositionStep();
}

void TouchController::TouchStep() {
  const Input& input = GetEngine().GetInput();
  // Set before any message goes out, so handlers already see this frame's state.
  isTouching = input.PointerHeld();
  if (input.PointerHeld()) {
    SendMessengerToGameObjectAtMousePosition(kTouchingMessage);
    RunEvent(TouchType::Touching);
  }
  if (input.PointerPressed()) {
    SendMessengerToGameObjectAtMousePosition(kTouchInMessage);
    // Logged after the message, which records the names of the objects met, and before the actions
    // run. The same order holds for the release below.
    LogTouch("in");
    RunEvent(TouchType::TouchIn);
  }
  if (input.PointerReleased()) {
    SendMessengerToGameObjectAtMousePosition(kTouchUpMessage);
    LogTouch("up");
    RunEvent(TouchType::TouchUp);
  }
}

void TouchController::PositionStep() {
  Engine& engine = GetEngine();
  const Vec2 screen = engine.GetInput().PointerPosition();
  // Without such a camera in the scene the stored position keeps its last value; the screen
  // position below does the same.
  if (const Camera* battle = GameCameras::Battle(engine)) {
    mousePositionGameplay = battle->ScreenToWorld(screen);
  }
  if (const Camera* screenCamera = GameCameras::Screen(engine)) {
    mousePositionUI = screenCamera->ScreenToWorld(screen);
  }
}

std::vector<TouchAction>& TouchController::Events(TouchType touchType) {
  if (touchType == TouchType::TouchIn) return TouchInEvents;
  if (touchType == TouchType::TouchUp) return TouchUpEvents;
  return TouchingEvents;
}

void TouchController::AddTouchEvent(TouchType touchType, const TouchAction& ev) {
  auto& events = Events(touchType);
  if (std::find(events.begin(), events.end(), ev) == events.end()) events.push_back(ev);
}

void TouchController::RemoveTouchEvent(TouchType touchType, const TouchAction& ev) {
  auto& events = Events(touchType);
  if (const auto found = std::find(events.begin(), events.end(), ev); found != events.end()) {
    events.erase(found);
  }
}

void TouchController::RunEvent(TouchType touchType) {
  // A copy: an action may end its own component, and with it the registration.
  const auto actions = Events(touchType);
  for (const TouchAction& action : actions) action.Run();
  // Looks the list up afresh, since the actions may have changed it, and drops those whose
  // component is gone.
  std::erase_if(Events(touchType), [](const TouchAction& action) { return action.IsEmpty(); });
}

const std::vector<Ref<GameObject>>& TouchController::GetGameObjectAtMousePosition() {
  listGameObjectsAtMousePosition.clear();
  Engine& engine = GetEngine();
  const Vec2 screen = engine.GetInput().PointerPosition();
  const auto cameras = CamerasByDepth(engine);
  // Colliders never hide one another: a coin lying on a build position leaves it reachable.
  const int front = IndexOfPointerWidgetCamera(engine, cameras, screen);
  auto& list = listGameObjectsAtMousePosition;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const Camera& camera = *cameras[i];
    // The index is cast to a signed type because `front` may be -1; compared as unsigned, -1 would
    // become the largest value and hide every camera.
    const bool hidden = static_cast<int>(i) < front;
    for (const auto& object :
         engine.GetPhysics().OverlapPoint(camera.ScreenToWorld(screen), camera.layers)) {
      if (!object || (hidden && !IsUnblockable(*object))) continue;
      // An object can turn up more than once, through several colliders or several cameras, but
      // must get each message once.
      if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
    }
  }
  return list;
}

bool TouchController::IsBlocked() const {
  return std::any_of(listGameObjectsAtMousePosition.begin(), listGameObjectsAtMousePosition.end(),
                     [](const Ref<GameObject>& object) {
                       // The list may be older than the last handler, so a blocker destroyed or
                       // switched off since then no longer counts. The name need only contain the
                       // blocker's name, so a longer name matches too.
                       return object && object->ActiveInHierarchy() &&
                              object->Name().find(kBlockerName) != std::string::npos;
                     });
}

void TouchController::SendMessengerToGameObjectAtMousePosition(const std::string& messenger) {
  GetGameObjectAtMousePosition();
  // Decided once for the whole round: a handler that closes the blocker does not let the same
  // message through to the objects after it.
  const bool blocked = IsBlocked();
  // A copy: a handler may ask for the list again.
  const auto receivers = listGameObjectsAtMousePosition;
  // The log tells what the finger met, before a handler renames it (a coin once collected).
  if (GetEngine().Events().IsOpen()) touchedNames_ = NamesOf(receivers);
  for (const auto& receiver : receivers) {
    GameObject* object = receiver.Get();
    // An earlier receiver may have destroyed this one, so the reference is checked just before
    // use.
    if (!object || (blocked && !IsUnblockable(*object))) continue;
    object->SendMessage(messenger);
  }
}

// Relies on a message having been sent first in this phase: the names come from that send, not
// from a new search.
void TouchController::LogTouch(const char* phase) {
  EventLog& events = GetEngine().Events();
  if (!events.IsOpen()) return;
  const Vec2 screen = GetEngine().GetInput().PointerPosition();
  events.Emit("touch", {{"phase", std::string(phase)},
                        {"x", static_cast<double>(screen.x)},
                        {"y", static_cast<double>(screen.y)},
                        {"objects", touchedNames_},
                        {"blocked", IsBlocked()}});
}

}  // namespace lanehold
