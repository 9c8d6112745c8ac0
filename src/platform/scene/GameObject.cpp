/*
 * Computes world transforms, activity and depth by walking parent pointers on each call, so
 * nothing is cached and moving a parent needs no update below it. Activation, reparenting and
 * attaching meet in WakeSubtree or the engine's WakeComponent, which run when an object is active
 * through its whole parent chain. Waking can run component code that changes the tree, so the
 * loops there and in SendMessage work on copies of the lists and test the state again as they go.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Engine.h"

namespace lanehold {

namespace {

// Turns x towards y for positive degrees: (1, 0) by 90 gives about (0, 1). Zero returns the point
// itself, free of sine and cosine rounding.
Vec2 Rotate(Vec2 point, float degrees) {
  if (degrees == 0) return point;
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {point.x * c - point.y * s, point.x * s + point.y * c};
}

}  // namespace

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), instanceId_(engine.NextInstanceId()), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayerOfTree(const std::string& layer) {
  layer_ = layer;
  for (const auto& child : children_) child->SetLayerOfTree(layer);
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* node = this; node; node = node->parent_) {
    if (!node->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive ancestor only the flag changes; the wake comes when that ancestor is
  // activated and its WakeSubtree reaches this object.
  if (active && ActiveInHierarchy()) WakeSubtree();
}

void GameObject::WakeSubtree() {
  // In the hierarchy, not just self: an Awake may have moved this object under an inactive one.
  if (IsDestroyed() || !ActiveInHierarchy()) return;
  // An Awake may remove this object from its owner, and the loops below still read its members
  // afterwards.
  const auto keepSelf = shared_from_this();
  // Copies: Awake may add components or children.
  const auto components = components_;
  for (const auto& component : components) {
    if (IsDestroyed() || !ActiveInHierarchy()) return;
    if (!component->awoken_) engine_->WakeComponent(*component);
  }
  const auto children = children_;
  for (const auto& child : children) child->WakeSubtree();
}

Vec2 GameObject::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vec2 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// Multiplies axis by axis and ignores rotation, so it is approximate for a turned child of an
// unevenly scaled parent: parent (2, 1) and child (1, 1) turned 90 degrees still give (2, 1).
Vec2 GameObject::LossyScale() const {
  const Vec2 parentScale = parent_ ? parent_->LossyScale() : Vec2{1, 1};
  return {parentScale.x * localScale_.x, parentScale.y * localScale_.y};
}

// The sum is not wrapped: 350 under a parent at 20 gives 370.
float GameObject::Rotation() const {
  return (parent_ ? parent_->Rotation() : 0.0f) + localRotation_;
}

// Scales, rotates, then moves, one level at a time. With scale 2, rotation 90 and position (5, 0),
// the point (1, 0) becomes (2, 0), (0, 2) and then (5, 2).
Vec2 GameObject::TransformPoint(Vec2 local) const {
  const Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
  const Vec2 inParent = Rotate(scaled, localRotation_) + localPosition_;
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
  const Vec2 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vec2 unrotated = Rotate(inParent - localPosition_, -localRotation_);
  // A zero scale has no inverse, so that axis maps to 0 instead of infinity.
  const auto divide = [](float value, float scale) { return scale == 0 ? 0.0f : value / scale; };
  return {divide(unrotated.x, localScale_.x), divide(unrotated.y, localScale_.y)};
}

Ref<GameObject> GameObject::ParentRef() const {
  return parent_ ? parent_->SelfRef() : Ref<GameObject>();
}

GameObject* GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  // Moving under itself or a descendant would close a loop in the parent chain, and the upward
  // walks would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(*this))) return;
  const Vec2 world = Position();
  // Holds the object while it passes from one owner to the next. The world position is read before
  // this, while the old parent still applies.
  auto self = shared_from_this();
  engine_->Detach(*this);
  engine_->Adopt(std::move(self), parent);
  if (keepWorldPosition) SetPosition(world);
  // Leaving an inactive parent for an active one activates the subtree, as SetActive would.
  if (ActiveInHierarchy()) WakeSubtree();
}

GameObject* GameObject::Root() {
  GameObject* node = this;
  while (node->parent_) node = node->parent_;
  return node;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* node = parent_; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name && !child->IsDestroyed()) return child.get();
  }
  return nullptr;
}

void GameObject::Attach(std::shared_ptr<Component> component, bool wakeNow) {
  component->object_ = this;
  components_.push_back(component);
  engine_->RegisterComponent(component);
  if (wakeNow && ActiveInHierarchy()) engine_->WakeComponent(*component);
}

int GameObject::SendMessage(const Message& message) const {
  int delivered = 0;
  // Components added by a handler miss this message, and those destroyed by an earlier handler are
  // skipped below.
  const auto components = components_;  // a handler may add or remove components
  for (const auto& component : components) {
    if (!component->IsDestroyed() && component->Receive(message)) ++delivered;
  }
  return delivered;
}

int GameObject::SendMessage(std::string name, std::any payload) const {
  return SendMessage(Message{std::move(name), std::move(payload)});
}

void GameObject::RemoveDestroyedComponents() {
  std::erase_if(components_, [](const auto& component) { return component->IsDestroyed(); });
}

}  // namespace lanehold
