#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace lanehold {

// A weak handle to a scene object or component. It reads as none once its target has been
// destroyed, even while a frame still holds the memory, so it can sit in hub slots, lane lists
// and maps without dangling. Targets derive from Lifetime; an interface that a component
// implements derives from it virtually too, so a handle to the interface sees the component's end.
class Lifetime {
 public:
  bool IsDestroyed() const { return destroyed_; }

 protected:
  Lifetime() = default;
  ~Lifetime() = default;
  void MarkDestroyed() { destroyed_ = true; }

 private:
  bool destroyed_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : target_(target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.Weak()) {}

  // The target, or nullptr once it is destroyed. Valid until the end of the current frame.
  T* Get() const {
    const auto locked = target_.lock();
    return locked && !locked->IsDestroyed() ? locked.get() : nullptr;
  }
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  T* operator->() const {
    T* target = Get();
    assert(target && "dereferencing a reference whose target is gone");
    return target;
  }
  T& operator*() const { return *operator->(); }

  void Reset() { target_.reset(); }
  const std::weak_ptr<T>& Weak() const { return target_; }

  // Two references are equal when they name the same live target, or are both none.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return !IsAlive(); }

 private:
  std::weak_ptr<T> target_;
};

template <class T, class U>
Ref<T> StaticRefCast(const Ref<U>& ref) {
  return Ref<T>(std::static_pointer_cast<T>(ref.Weak().lock()));
}

}  // namespace lanehold
