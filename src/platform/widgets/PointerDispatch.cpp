#include "platform/widgets/PointerDispatch.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widget.h"

namespace lanehold {

namespace {

// The nearest working scroll view on the object or one of its ancestors.
ScrollView* ScrollViewAbove(GameObject& object) {
  for (GameObject* node = &object; node; node = node->Parent()) {
    // A disabled scroll view is passed over and the search goes on upward, so an outer one can
    // still take the drag.
    if (auto* scrollView = node->GetComponent<ScrollView>();
        scrollView && scrollView->IsEnabled()) {
      return scrollView;
    }
  }
  return nullptr;
}

// Whether a collider that takes the pointer first lies at the screen point as the camera sees it.
bool ColliderTakesPointerFirst(Engine& engine, const Camera& camera, Vec2 screen) {
  for (const auto& object :
       engine.GetPhysics().OverlapPoint(camera.ScreenToWorld(screen), camera.layers)) {
    if (!object) continue;
    for (const auto& component : object->Components()) {
      const auto* collider = dynamic_cast<const Collider*>(component.get());
      if (collider && collider->IsEnabled() && collider->takesPointerFirst) return true;
    }
  }
  return false;
}

// Whether such a collider keeps a press from the widgets `front` draws: one of its own, or of a
// camera behind it when `front` yields to the field.
bool FieldTakesPress(Engine& engine, const Camera& front, Vec2 screen) {
  if (!front.yieldsToField) return ColliderTakesPointerFirst(engine, front, screen);
  for (const Camera* camera : CamerasByDepth(engine)) {
    if (ColliderTakesPointerFirst(engine, *camera, screen)) return true;
    if (camera == &front) break;
  }
  return false;
}

Button* WorkingButton(GameObject& object) {
  // Looks on the hit object alone, unlike ScrollViewAbove: a raycast target on a child of a button
  // does not press that button.
  Button* button = object.GetComponent<Button>();
  return button && button->IsEnabled() ? button : nullptr;
}

}  // namespace

PointerDispatch::Hit PointerDispatch::TopmostTargetAt(Engine& engine, Vec2 screen) {
  const auto views = ViewsByDepth(engine);
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    for (auto widget = view->widgets.rbegin(); widget != view->widgets.rend(); ++widget) {
      if ((*widget)->raycastTarget && (*widget)->ContainsScreenPoint(*view->camera, screen)) {
        return {*widget, view->camera};
      }
    }
  }
  return {};
}

PointerDispatch::Hit PointerDispatch::PressTargetAt(Engine& engine, Vec2 screen) {
  const Hit hit = TopmostTargetAt(engine, screen);
  if (!hit.widget || FieldTakesPress(engine, *hit.camera, screen)) return {};
  return hit;
}

void PointerDispatch::Update(Engine& engine) {
  const Input& input = engine.GetInput();
  const Vec2 screen = input.PointerPosition();
  // The order lets a tap that starts and ends within one frame get both its press and its click.
  if (input.PointerPressed()) Press(engine, screen);
  if (input.PointerHeld() || input.PointerReleased()) Move(screen);
  if (input.PointerReleased()) Release(engine, screen);
}

void PointerDispatch::Press(Engine& engine, Vec2 screen) {
  Finish(false);  // a press never released (the window lost focus) ends without a click
  const Hit hit = PressTargetAt(engine, screen);
  if (!hit.widget) return;
  GameObject& object = hit.widget->Object();
  pressedWidget_ = hit.widget->RefAs<Widget>();
  camera_ = hit.camera->RefAs<Camera>();
  pressPosition_ = screen;
  if (ScrollView* scrollView = ScrollViewAbove(object)) {
    scrollView_ = scrollView->RefAs<ScrollView>();
    scrollView->BeginDrag(*hit.camera, screen);
  }
  if (Button* button = WorkingButton(object)) {
    pressedButton_ = button->RefAs<Button>();
    button->OnPress();
  }
}

void PointerDispatch::Move(Vec2 screen) {
  ScrollView* scrollView = scrollView_.Get();
  const Camera* camera = camera_.Get();
  if (!scrollView || !camera) return;
  // Measured from the press, not the last frame, so slow drags add up. Exactly 10 pixels is still
  // a press, and moving back afterwards does not undo scrolling.
  if (!scrolling_ && (screen - pressPosition_).Length() > kDragThreshold) {
    scrolling_ = true;
    // The drag started at the press; a finger that scrolls the list is not clicking.
    if (const auto button = pressedButton_.Weak().lock()) button->OnRelease(false);
    pressedButton_.Reset();
  }
  // BeginDrag noted the pointer at the press, so the first Drag also makes up the distance
  // travelled below the threshold.
  if (scrolling_) scrollView->Drag(*camera, screen);
}

void PointerDispatch::Release(Engine& engine, Vec2 screen) {
  const Button* button = pressedButton_.Get();
  const Hit hit = button ? TopmostTargetAt(engine, screen) : Hit{};
  // Without a button the hit is empty, so the test stops before `button` is dereferenced.
  Finish(hit.widget && &hit.widget->Object() == &button->Object());
}

void PointerDispatch::Finish(bool overButton) {
  const auto button = pressedButton_.Weak().lock();  // held: a click may destroy its object at once
  if (ScrollView* scrollView = scrollView_.Get()) scrollView->EndDrag();
  *this = {};
  // Runs after the state is emptied, so the button's handler sees no press in progress.
  if (button && !button->IsDestroyed()) button->OnRelease(overButton);
}

}  // namespace lanehold
