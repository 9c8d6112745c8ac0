#include "profile/TutorialSpot.h"

#include "core/Master.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/PointerDispatch.h"
#include "platform/widgets/Widget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(TutorialSpot);

namespace {

// Where the target is drawn: the middle of its picture, or its position without one.
Vec2 MiddleOf(const GameObject& object) {
  if (const auto* widget = object.GetComponent<Widget>()) return widget->WorldCenter();
  return object.Position();
}

bool IsWithin(const GameObject* object, const GameObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

}  // namespace

void TutorialSpot::DescribeFields(FieldList<TutorialSpot>& fields) {
  fields.Add("target", &TutorialSpot::target)
      .Add("child", &TutorialSpot::child)
      .Add("follower", &TutorialSpot::follower)
      .Add("hideWithTarget", &TutorialSpot::hideWithTarget);
}

void TutorialSpot::LateUpdate() {
  // The object found last is kept while it shows; a lost one is looked for a few times a
  // second, not every frame.
  if (OnScreen(found_.Get())) {
    if (follower) follower->SetPosition(PlaceOf(*found_));
    ShowParts(true);
    return;
  }
  const double now = GetEngine().GetClock().RealTime();
  if (now < nextSearch_) {
    ShowParts(!hideWithTarget);
    return;
  }
  nextSearch_ = now + kSearchPeriod;
  Follow();
}

bool TutorialSpot::Follow() {
  GameObject* object = FindTarget();
  found_ = object ? object->SelfRef() : Ref<GameObject>();
  if (object && follower) follower->SetPosition(PlaceOf(*object));
  const bool onScreen = OnScreen(object);
  ShowParts(onScreen || !hideWithTarget);
  return onScreen;
}

void TutorialSpot::Mark(GameObject& object) {
  marked_ = object.SelfRef();
  Follow();
}

Vec2 TutorialSpot::PlaceOf(const GameObject& object) const {
  const Vec2 middle = MiddleOf(object);
  const Camera* own = OwnCamera();
  const Camera* drawing = CameraShowing(GetEngine(), object);
  if (!own || !drawing || own == drawing) return middle;
  return own->ScreenToWorld(drawing->WorldToScreen(middle));
}

GameObject* TutorialSpot::FindTarget() const {
  if (marked_) return marked_.Get();
  GameObject* named = GetEngine().Find(target).Get();
  if (!named || child < 0) return named;
  return named->Child(child);
}

bool TutorialSpot::OnScreen(const GameObject* object) const {
  if (!object || object->IsDestroyed()) return false;
  return !hideWithTarget || (object->ActiveInHierarchy() && Reachable(*object));
}

// A dialog over the target, or anything else that would take the touch before it, leaves the
// step nothing to point at until it has gone.
bool TutorialSpot::Reachable(const GameObject& object) const {
  const Camera* camera = CameraShowing(GetEngine(), object);
  if (!camera) camera = OwnCamera();
  if (!camera) return true;
  const Vec2 screen = camera->WorldToScreen(MiddleOf(object));
  const PointerDispatch::Hit hit = PointerDispatch::TopmostTargetAt(GetEngine(), screen);
  return !hit.widget || IsWithin(&hit.widget->Object(), object);
}

// The camera of the overlay this step belongs to: "Camera" under the copy's root.
const Camera* TutorialSpot::OwnCamera() const {
  GameObject* root = &Object();
  while (root->Parent()) root = root->Parent();
  return Master::GetComponentOfChild<Camera>(root, "Camera").Get();
}

void TutorialSpot::ShowParts(bool shown) {
  for (const auto& part : Object().Children()) {
    if (part->ActiveSelf() != shown) part->SetActive(shown);
  }
}

}  // namespace lanehold
