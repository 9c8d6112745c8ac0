#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Vec2.h"

namespace lanehold {

struct ComponentType;

struct ComponentBlueprint {
  const ComponentType* type = nullptr;
  std::vector<std::pair<std::string, std::string>> fields;  // name, text
  std::string file;
  int line = 0;
};

struct ObjectBlueprint {
  std::string name;
  std::string tag = "Untagged";
  std::string layer;  // empty: the parent's layer ("Default" for a root)
  bool active = true;
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  std::vector<ComponentBlueprint> components;
  std::vector<ObjectBlueprint> children;
  // The files whose "/" paths start at this object: the one it heads and, for a template whose
  // root is an instance, the instanced one too. A component's paths use the root of its file.
  std::vector<std::string> rootOfFiles;
};

// A parsed template or scene: a template has one root, a scene any number.
class Template {
 public:
  Template(std::string file, std::vector<ObjectBlueprint> roots)
      : file_(std::move(file)), roots_(std::move(roots)) {}

  const std::string& File() const { return file_; }
  const std::vector<ObjectBlueprint>& Roots() const { return roots_; }
  const ObjectBlueprint& Root() const { return roots_.front(); }

 private:
  std::string file_;
  std::vector<ObjectBlueprint> roots_;
};

}  // namespace lanehold
