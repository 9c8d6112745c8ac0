#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/save/ProtectedValue.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace lanehold {

// Resolves object paths written in a template or scene, relative to the object that holds the
// component being read ("Child/Grandchild", "../Sibling", "/" + path from the file's root).
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // The object at the path, or none when the path names nothing.
  virtual Ref<GameObject> ResolveObject(std::string_view path) const = 0;
};

// A value read from a template does not fit its field; the loader adds file and line.
struct FieldError {
  std::string expected;
};

// Parses the text of one field into a member. Throws FieldError when the text does not fit.
void ParseField(std::string_view text, int& value, const FieldContext&);
void ParseField(std::string_view text, float& value, const FieldContext&);
void ParseField(std::string_view text, bool& value, const FieldContext&);
void ParseField(std::string_view text, std::string& value, const FieldContext&);
void ParseField(std::string_view text, Vec2& value, const FieldContext&);
void ParseField(std::string_view text, Color& value, const FieldContext&);
void ParseField(std::string_view text, Ref<GameObject>& value, const FieldContext&);
void ParseField(std::string_view text, std::vector<std::string>& value, const FieldContext&);
void ParseField(std::string_view text, std::vector<Ref<GameObject>>& value, const FieldContext&);
template <class T>
requires std::is_base_of_v<Component, T>
void ParseField(std::string_view text, Ref<T>& value, const FieldContext& context) {
  Ref<GameObject> object;
  ParseField(text, object, context);
  if (!object) {
    if (!text.empty())
      throw FieldError{"expected a path to an object, found \"" + std::string(text) + "\""};
    value = {};
    return;
  }
  value = object->GetComponentRef<T>();
  if (!value)
    throw FieldError{"expected the object at \"" + std::string(text) +
                     "\" to carry that component"};
}

// Tamper-resistant fields read like their plain values.
template <class T>
void ParseField(std::string_view text, ProtectedValue<T>& value, const FieldContext& context) {
  T plain = value;
  ParseField(text, plain, context);
  value = plain;
}

using FieldSetter = std::function<void(Component&, std::string_view, const FieldContext&)>;

// The fields a component type exposes to templates and scenes, by name.
template <class T>
class FieldList {
 public:
  // `member` may belong to a base class of T, so that derived types list inherited fields.
  template <class Value, class Owner>
  requires std::is_base_of_v<Owner, T> FieldList& Add(std::string name, Value Owner::*member) {
    setters_.emplace(std::move(name), [member](Component& component, std::string_view text,
                                               const FieldContext& context) {
      ParseField(text, static_cast<T&>(component).*member, context);
    });
    return *this;
  }
  std::map<std::string, FieldSetter, std::less<>> Take() { return std::move(setters_); }

 private:
  std::map<std::string, FieldSetter, std::less<>> setters_;
};

struct ComponentType {
  std::string name;
  std::function<std::shared_ptr<Component>()> create;
  std::map<std::string, FieldSetter, std::less<>> fields;
};

// Component types by the name templates and scenes use. Each class registers itself once,
// with LANEHOLD_REGISTER_COMPONENT beside its definition; a class that has template fields
// declares them in `static void DescribeFields(FieldList<Self>&)`.
class ComponentRegistry {
 public:
  static ComponentRegistry& Global();

  template <class T>
  bool Register(std::string name) {
    ComponentType type{name, [] { return std::make_shared<T>(); }, {}};
    if constexpr (requires(FieldList<T> & list) { T::DescribeFields(list); }) {
      FieldList<T> list;
      T::DescribeFields(list);
      type.fields = list.Take();
    }
    return Add(std::move(type));
  }
  const ComponentType* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  bool Add(ComponentType type);
  std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace lanehold

// Registers a component class under its own name when the program starts.
#define LANEHOLD_REGISTER_COMPONENT(Type)                \
  [[maybe_unused]] static const bool kRegistered##Type = \
      ::lanehold::ComponentRegistry::Global().Register<Type>(#Type)
