#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Message.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Engine;
class GameObject;
template <class T>
class FieldList;

// Base of every behaviour attached to a scene object.
//
// Life cycle, driven by the engine:
//  - Awake: once, when the component's object is first active in the hierarchy; for a template
//    copy, only after the copy's whole tree exists and its fields are set.
//  - Start: once, on the first frame after Awake, before the component's first Update.
//  - Update / LateUpdate: every frame while the component is enabled and its object is active in
//    the hierarchy; LateUpdate runs after all Updates, delayed actions and tweens of the frame.
//  - OnDestroy: once, when the component or its object is destroyed, if Awake ran.
// Components run in creation order, which is scene-file order (a template's in template order).
// Time must come from the engine's clock, never from the system clock, so pauses hold.
class Component : public virtual Lifetime, public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& Object() const { return *object_; }
  Engine& GetEngine() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Enabled, its object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;
  bool HasAwoken() const { return awoken_; }
  bool HasStarted() const { return started_; }

  // Registers the handler of a named message; a second registration of a name replaces the first.
  void On(std::string name, MessageHandler handler);
  // Delivers the message when a handler of its name is registered; returns whether one was.
  bool Receive(const Message& message) const;

  // Drops every delayed action this component hosts, and separately its repeating invocations.
  void StopAllDelayedActions() { ++delayedActionEpoch_; }
  void CancelRepeatingInvocations() { ++repeatingEpoch_; }
  std::uint32_t DelayedActionEpoch() const { return delayedActionEpoch_; }
  std::uint32_t RepeatingEpoch() const { return repeatingEpoch_; }

  // A weak handle to this component, typed as the caller's class.
  template <class T>
  Ref<T> RefAs() {
    return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
  }
  Ref<Component> SelfRef() { return Ref<Component>(shared_from_this()); }

 protected:
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;

  GameObject* object_ = nullptr;  // the owning object outlives its components
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  std::uint32_t delayedActionEpoch_ = 0;
  std::uint32_t repeatingEpoch_ = 0;
  std::map<std::string, MessageHandler, std::less<>> handlers_;
};

}  // namespace lanehold
