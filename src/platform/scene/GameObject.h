#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Message.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Engine;

// A node of the scene graph: name, tag, layer, active flag, transform, parent, ordered children
// and components. Objects are owned by their parent (roots by the engine) and created through
// the engine; everything else holds them through Ref.
class GameObject : public Lifetime, public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& GetEngine() const { return *engine_; }
  Ref<GameObject> SelfRef() { return Ref<GameObject>(shared_from_this()); }
  std::uint64_t InstanceId() const { return instanceId_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // A second name lookups by name also answer to (Engine::Find, a script's object paths) while
  // the name stays as templates, tags and logs know it: a placed unit by its lane and place.
  const std::string& Alias() const { return alias_; }
  void SetAlias(std::string alias) { alias_ = std::move(alias); }
  // Whether the object goes by the name, as its name or its alias.
  bool AnswersTo(std::string_view name) const {
    return name_ == name || (!alias_.empty() && alias_ == name);
  }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  const std::string& Layer() const { return layer_; }
  void SetLayer(std::string layer) { layer_ = std::move(layer); }
  // The layer of the object and of everything below it.
  void SetLayerOfTree(const std::string& layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  // Activating an object wakes the components of its newly active subtree that never woke.
  void SetActive(bool active);

  // Transform. Scale multiplies through the hierarchy; rotation is about z, in degrees.
  Vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 position) { localPosition_ = position; }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 scale) { localScale_ = scale; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  Vec2 LossyScale() const;
  float Rotation() const;
  // Maps a point between this object's local space and the world.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  // Hierarchy.
  GameObject* Parent() const { return parent_; }
  Ref<GameObject> ParentRef() const;
  const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* Child(int index) const;
  // Moves this object under a new parent (none: to the roots); keeps the world position when
  // asked, the local one otherwise. A subtree that becomes active in the hierarchy wakes.
  void SetParent(GameObject* parent, bool keepWorldPosition = true);
  GameObject* Root();
  bool IsDescendantOf(const GameObject& ancestor) const;
  // First direct child of the name, or nullptr.
  GameObject* FindChild(std::string_view name) const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  // Attaches a component made elsewhere (the template loader); it wakes if the object is active.
  void Attach(std::shared_ptr<Component> component, bool wakeNow = true);
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !match->IsDestroyed())
        return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetComponentRef() const {
    T* found = GetComponent<T>();
    return found ? found->template RefAs<T>() : Ref<T>();
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  // Calls the handlers of that name on every component of this object; returns how many ran.
  int SendMessage(const Message& message) const;
  int SendMessage(std::string name, std::any payload = {}) const;

  bool IsPersistent() const { return persistent_; }

  // Wakes the never-woken components of this subtree where it is active; the template loader
  // calls it once a copy is whole.
  void WakeSubtree();

 private:
  friend class Engine;

  void RemoveDestroyedComponents();

  Engine* engine_;  // the engine outlives every object it creates
  std::uint64_t instanceId_;
  std::string name_;
  std::string alias_;
  std::string tag_ = "Untagged";
  std::string layer_ = "Default";
  bool activeSelf_ = true;
  bool persistent_ = false;
  Vec2 localPosition_;
  Vec2 localScale_{1, 1};
  float localRotation_ = 0;
  GameObject* parent_ = nullptr;  // a parent owns its children, so it outlives them
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

// A handle of the object, or an empty handle for none (a lookup that found nothing).
inline Ref<GameObject> RefOf(GameObject* object) {
  return object ? object->SelfRef() : Ref<GameObject>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (child->IsDestroyed()) continue;
    if (T* found = child->template GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace lanehold
