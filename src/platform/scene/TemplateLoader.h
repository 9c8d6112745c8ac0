#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace lanehold {

class Engine;
class GameObject;
class XmlDocument;

// Reads templates ("Prefabs/….prefab") and scenes ("Scenes/….scene") and copies them into the
// scene graph. The files are XML trees of <Object> elements with <Component> children and nested
// <Instance template="…"> copies; see resources/README.md for the format.
class TemplateLoader {
 public:
  // The deepest a copy's objects may nest, counting the objects of nested templates: the
  // reading, copying and destroying of a tree walk it recursively, so a deeper file is refused
  // (naming its line) rather than left to overflow the stack.
  static constexpr int kMaxNesting = 100;

  explicit TemplateLoader(Engine& engine) : engine_(engine) {}

  // The template at a resource path such as "Prefabs/UI/Transition"; nothing when there is
  // none. Throws DataError when the file is malformed.
  std::shared_ptr<const Template> LoadTemplate(std::string_view path);
  // The scene of the name; throws DataError when it is missing or malformed.
  std::shared_ptr<const Template> LoadScene(std::string_view name);

  // Creates the copy of a template under `parent` (or as a root) and wakes it; returns its root.
  Ref<GameObject> Instantiate(const Template& blueprint, GameObject* parent);
  // Creates every root of a scene.
  void InstantiateScene(const Template& scene);

 private:
  struct Parser;
  struct Builder;

  std::shared_ptr<const Template> Parse(const std::filesystem::path& file, std::string_view path,
                                        bool isScene);

  Engine& engine_;
  std::vector<std::string>
      loading_;      // resource paths being read, to refuse a file that includes itself
  int nesting_ = 0;  // objects open along the path being read, across the files being read
};

}  // namespace lanehold
