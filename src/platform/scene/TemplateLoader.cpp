/*
 * Turns prefab and scene XML into constant blueprints, and blueprints into live objects. Reading
 * recurses: an instance inside a file goes back through LoadTemplate, so the list of files being
 * parsed and the nesting count live in the loader, where every Parser of the chain shares them.
 * Building runs in three passes: create all objects with unwoken components, set the fields, then
 * wake. That order lets a field refer to an object created later and lets Awake see finished
 * fields. Errors carry the file and line of the XML they come from.
 */
#include "platform/scene/TemplateLoader.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/base/DataError.h"
#include "platform/base/TextParsing.h"
#include "platform/data/ResourceStore.h"
#include "platform/data/XmlDocument.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

namespace {

constexpr std::string_view kTemplateFolder = "Prefabs/";
constexpr std::string_view kSceneFolder = "Scenes/";

// Objects from a blueprint's root to its deepest leaf, the root included.
int Height(const ObjectBlueprint& object) {
  // A leaf has height 1; a root with a child and a grandchild has height 3.
  int below = 0;
  for (const auto& child : object.children) below = std::max(below, Height(child));
  return 1 + below;
}

std::string NestingLimit() {
  return "expected objects nested at most " + std::to_string(TemplateLoader::kMaxNesting) +
         " deep (counting those of nested templates)";
}

}  // namespace

// Turns the XML of one file into blueprints; nested instances are read through the loader.
struct TemplateLoader::Parser {
  TemplateLoader& loader;
  const XmlDocument& document;

  [[noreturn]] void Fail(pugi::xml_node node, const std::string& expected) const {
    document.Fail(node, expected);
  }

  // Counts an object as open while its content is read; refuses one nested too deep.
  class NestingGuard {
   public:
    NestingGuard(const Parser& parser, pugi::xml_node node) : nesting_(parser.loader.nesting_) {
      // Tested before the increment, because a constructor that throws gets no destructor call and
      // the count would stay one too high.
      if (nesting_ >= kMaxNesting) parser.Fail(node, NestingLimit() + ", found a deeper one");
      ++nesting_;
    }
    ~NestingGuard() { --nesting_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

   private:
    int& nesting_;
  };

  // The objects below `parent`; components belong to objects, so at a file's top level
  // (`componentsAllowed` false) a <Component> is refused rather than skipped.
  std::vector<ObjectBlueprint> ReadObjects(pugi::xml_node parent, bool componentsAllowed) const {
    std::vector<ObjectBlueprint> objects;
    for (const auto child : parent.children()) {
      // Skips comments and stray text between elements.
      if (child.type() != pugi::node_element) continue;
      const std::string_view element = child.name();
      if (element == "Object") {
        const NestingGuard nesting(*this, child);
        objects.push_back(ReadObject(child));
      } else if (element == "Instance") {
        const NestingGuard nesting(*this, child);
        objects.push_back(ReadInstance(child));
      } else if (!componentsAllowed) {
        Fail(child, "expected <Object> or <Instance>, found <" + std::string(element) + ">");
      } else if (element != "Component") {
        Fail(child,
             "expected <Object>, <Instance> or <Component>, found <" + std::string(element) + ">");
      }
    }
    return objects;
  }

  ObjectBlueprint ReadObject(pugi::xml_node node) const {
    ObjectBlueprint object;
    // Tests whether the attribute is absent; one that is present with no text passes.
    if (node.attribute("name").empty()) Fail(node, "expected a name attribute on <Object>");
    ReadAttributes(node, object, false);
    ReadContent(node, object);
    return object;
  }

  ObjectBlueprint ReadInstance(pugi::xml_node node) const {
    // A missing attribute reads as empty text, so both cases fail below.
    const std::string path = node.attribute("template").value();
    if (path.empty()) Fail(node, "expected a template attribute on <Instance>");
    const std::string resourcePath = std::string(kTemplateFolder) + path;
    // If A holds B and B holds A, the list is A, B when B's instance of A is read, and A is found
    // in it. Checking before the load reports the cycle itself, at the instance that closes it,
    // rather than a nesting error.
    if (std::ranges::find(loader.loading_, resourcePath) != loader.loading_.end()) {
      Fail(node, "expected a template that does not contain itself, found \"" + resourcePath +
                     "\" inside its own copy");
    }
    const auto nested = loader.LoadTemplate(resourcePath);
    if (!nested) Fail(node, "expected a template at \"" + resourcePath + "\"");
    // A template read before, at a lower nesting, was not counted from here.
    const int reached = loader.nesting_ - 1 + Height(nested->Root());
    if (reached > kMaxNesting) {
      Fail(node, NestingLimit() + ", found \"" + resourcePath + "\" reaching " +
                     std::to_string(reached) + " here");
    }
    // A copy, so the overrides that follow leave the shared template untouched. Attributes not
    // written on the instance keep the template's values, and components and children written
    // inside it are added after the template's own.
    ObjectBlueprint object = nested->Root();
    ReadAttributes(node, object, true);
    ReadContent(node, object);
    return object;
  }

  void ReadContent(pugi::xml_node node, ObjectBlueprint& object) const {
    // Components are taken here and passed over by ReadObjects, which reads the same children
    // again for nested objects and refuses unknown elements.
    for (const auto child : node.children("Component"))
      object.components.push_back(ReadComponent(child));
    for (auto& child : ReadObjects(node, true)) object.children.push_back(std::move(child));
  }

  void ReadAttributes(pugi::xml_node node, ObjectBlueprint& object, bool isInstance) const {
    // Attributes apply in the order written, so a later one wins: scale 2 followed by scaleX 3
    // gives (3, 2), while the reverse order gives (2, 2).
    for (const auto attribute : node.attributes()) {
      const std::string_view key = attribute.name();
      const std::string_view value = attribute.value();
      if (key == "name") {
        object.name = value;
      } else if (key == "tag") {
        object.tag = value;
      } else if (key == "layer") {
        object.layer = value;
      } else if (key == "active") {
        object.active = Require(node, ParseBool(value), key, "true or false", value);
      } else if (key == "x") {
        object.position.x = Require(node, ParseFloat(value), key, "a number", value);
      } else if (key == "y") {
        object.position.y = Require(node, ParseFloat(value), key, "a number", value);
      } else if (key == "scale") {
        const float scale = Require(node, ParseFloat(value), key, "a number", value);
        object.scale = {scale, scale};
      } else if (key == "scaleX") {
        object.scale.x = Require(node, ParseFloat(value), key, "a number", value);
      } else if (key == "scaleY") {
        object.scale.y = Require(node, ParseFloat(value), key, "a number", value);
      } else if (key == "rotation") {
        object.rotation = Require(node, ParseFloat(value), key, "a number", value);
      } else if (key != "template" || !isInstance) {
        Fail(node,
             "expected an attribute of name, tag, layer, active, x, y, scale, scaleX, scaleY or "
             "rotation, found \"" +
                 std::string(key) + "\"");
      }
    }
  }

  template <class T>
  T Require(pugi::xml_node node, std::optional<T> value, std::string_view key, const char* expected,
            std::string_view text) const {
    // Fail does not return, so the dereference below is reached only with a value.
    if (!value) {
      Fail(node, std::string("expected ") + expected + " in " + std::string(key) + ", found \"" +
                     std::string(text) + "\"");
    }
    return *value;
  }

  ComponentBlueprint ReadComponent(pugi::xml_node node) const {
    const std::string_view typeName = node.attribute("type").value();
    const ComponentType* type = ComponentRegistry::Global().Find(typeName);
    if (!type)
      Fail(node, "expected a known component type, found \"" + std::string(typeName) + "\"");
    // The file and line travel with the component because its field texts are parsed only when a
    // copy is built, after the XML document is gone. The file also decides where its "/" paths
    // start.
    ComponentBlueprint component{type, {}, document.FileName(), document.LineOf(node)};
    for (const auto attribute : node.attributes()) {
      const std::string_view key = attribute.name();
      if (key == "type") continue;
      // ApplyFields relies on this check: it looks each name up again and uses the result without
      // testing it.
      if (!type->fields.contains(key)) {
        Fail(node, "expected a field of " + type->name + ", found \"" + std::string(key) + "\"");
      }
      component.fields.emplace_back(key, attribute.value());
    }
    return component;
  }
};

// Returns null when there is no such template, which ReadInstance turns into an error at its line;
// LoadScene throws instead. The path given here is also the one Parse lists for cycle detection.
std::shared_ptr<const Template> TemplateLoader::LoadTemplate(std::string_view path) {
  return engine_.Resources().LoadCached<Template>(
      "template", path, {".prefab"},
      [&](const std::filesystem::path& file) { return Parse(file, path, false); });
}

std::shared_ptr<const Template> TemplateLoader::LoadScene(std::string_view name) {
  const std::string path = std::string(kSceneFolder) + std::string(name);
  auto scene = engine_.Resources().LoadCached<Template>(
      "scene", path, {".scene"},
      [&](const std::filesystem::path& file) { return Parse(file, path, true); });
  if (!scene)
    throw DataError(path + ".scene", 0, "expected a scene file of that name in the resources");
  return scene;
}

std::shared_ptr<const Template> TemplateLoader::Parse(const std::filesystem::path& file,
                                                      std::string_view path, bool isScene) {
  loading_.emplace_back(path);  // ReadInstance refuses these, naming the line
  // Pops on errors too; a path left behind by a failed parse would make a later instance of that
  // template look like a cycle.
  struct PopOnExit {
    std::vector<std::string>& stack;
    ~PopOnExit() { stack.pop_back(); }
  } pop{loading_};

  const auto document = XmlDocument::Parse(ReadWholeFile(file), file.string());
  document.ExpectRoot(isScene ? "Scene" : "Template");
  const Parser parser{*this, document};
  auto roots = parser.ReadObjects(document.Root(), false);
  // Template::Root takes the first root without checking, so a template must have one. A scene may
  // have none or several.
  if (!isScene && roots.size() != 1) {
    document.Fail(document.Root(), "expected exactly one <Object> or <Instance> in <Template>");
  }
  // Each root of a scene heads the file for its own tree, so a "/" path starts at the component's
  // own root and does not reach its siblings. When a template's root is itself an instance, the
  // list already holds the inner file and gains the outer one here.
  for (auto& root : roots) root.rootOfFiles.push_back(document.FileName());
  return std::make_shared<const Template>(file.string(), std::move(roots));
}

// Creates the objects of a blueprint tree, then sets fields once every object exists (so paths
// resolve), then wakes the copy.
struct TemplateLoader::Builder {
  struct PendingComponent {
    // These are plain pointers: the object owns the component, and the blueprint belongs to the
    // Template, which must outlive the builder.
    Component* component;
    const ComponentBlueprint* blueprint;
    GameObject* object;
    GameObject* fileRoot;
  };

  class PathContext : public FieldContext {
   public:
    PathContext(GameObject& object, GameObject& fileRoot) : object_(object), fileRoot_(fileRoot) {}

    Ref<GameObject> ResolveObject(std::string_view path) const override {
      // Starts at the component's object, or at the file root for a leading "/". From an object
      // Icon, "../Bar/Fill" goes to the parent, its child Bar, then Fill. An empty path gives the
      // object itself, and a step that finds nothing gives an empty handle.
      GameObject* node = &object_;
      if (!path.empty() && path.front() == '/') {
        node = &fileRoot_;
        path.remove_prefix(1);
      }
      for (const auto& step : SplitList(path, '/')) {
        if (!node) return {};
        if (step == "..") {
          // Stepping above the file root yields none, so a template's ".." paths cannot depend on
          // where the copy was placed.
          node = node == &fileRoot_ ? nullptr : node->Parent();
        } else if (step != "." && !step.empty()) {
          node = node->FindChild(step);
        }
      }
      return node ? node->SelfRef() : Ref<GameObject>();
    }

   private:
    GameObject& object_;
    GameObject& fileRoot_;
  };

  struct FileRoot {
    const std::string* file;
    GameObject* object;
  };

  Engine& engine;
  std::vector<PendingComponent> pending;
  std::vector<FileRoot> fileRoots;  // of the files open along the path to the object being built

  // The object where the file's "/" starts for a component written in it. A file never contains
  // itself, so it heads at most one object on the path; the copy's root heads the outermost one.
  GameObject& FileRootOf(const std::string& file) const {
    // Matches the file a component was written in, not the object it sits on. If file A adds a
    // component to an instance of B, its "/" starts at A's root, though the object heads B.
    const auto found = std::find_if(fileRoots.rbegin(), fileRoots.rend(),
                                    [&](const FileRoot& root) { return *root.file == file; });
    return found != fileRoots.rend() ? *found->object : *fileRoots.front().object;
  }

  GameObject& Build(const ObjectBlueprint& blueprint, GameObject* parent) {
    GameObject& object = *engine.CreateObject(blueprint.name, parent);
    object.SetTag(blueprint.tag);
    if (!blueprint.layer.empty()) object.SetLayer(blueprint.layer);
    object.SetLocalPosition(blueprint.position);
    object.SetLocalScale(blueprint.scale);
    object.SetLocalRotation(blueprint.rotation);
    object.SetActive(blueprint.active);
    for (const auto& file : blueprint.rootOfFiles) fileRoots.push_back({&file, &object});
    for (const auto& component : blueprint.components) {
      auto created = component.type->create();
      // The raw pointer is taken before ownership moves to the object on the next line.
      pending.push_back({created.get(), &component, &object, &FileRootOf(component.file)});
      // Waking is held back because the fields are unset and the children below do not exist yet.
      object.Attach(std::move(created), false);
    }
    for (const auto& child : blueprint.children) Build(child, &object);
    // Closes the files this object heads, so its siblings do not resolve paths against it.
    fileRoots.resize(fileRoots.size() - blueprint.rootOfFiles.size());
    return object;
  }

  // Sets the fields; when one does not fit, the half-made copy (never woken) is removed before
  // the error goes on, so a bad file leaves nothing in the scene.
  void ApplyFieldsOrRemove(const std::vector<std::shared_ptr<GameObject>>& roots) const {
    try {
      ApplyFields();
    } catch (const DataError&) {
      for (const auto& root : roots) engine.DestroyImmediate(root->SelfRef());
      throw;
    }
  }

  void ApplyFields() const {
    for (const auto& entry : pending) {
      const PathContext context(*entry.object, *entry.fileRoot);
      for (const auto& [name, text] : entry.blueprint->fields) {
        try {
          entry.blueprint->type->fields.find(name)->second(*entry.component, text, context);
        } catch (const FieldError& error) {
          // A FieldError says only what was expected; the place in the file and the field name are
          // added here.
          throw DataError(
              entry.blueprint->file, entry.blueprint->line,
              error.expected + " in field " + name + " of " + entry.blueprint->type->name);
        }
      }
    }
  }
};

Ref<GameObject> TemplateLoader::Instantiate(const Template& blueprint, GameObject* parent) {
  Builder builder{engine_, {}, {}};
  GameObject& root = builder.Build(blueprint.Root(), parent);
  const auto keepRoot = root.shared_from_this();  // an Awake may destroy its own copy
  // Under a parent, the placement replaces the root's own transform, and the parent's layer
  // replaces every layer written in the template. This comes before the wake, so Awake sees the
  // final values.
  if (parent) {
    root.SetLocalPosition({});
    root.SetLocalScale({1, 1});
    root.SetLocalRotation(0);
    root.SetLayerOfTree(parent->Layer());
  }
  builder.ApplyFieldsOrRemove({keepRoot});
  // Under an inactive parent the copy keeps its fields but stays unwoken until it becomes active.
  if (root.ActiveInHierarchy()) root.WakeSubtree();
  // Reads as none if an Awake destroyed the copy.
  return root.SelfRef();
}

void TemplateLoader::InstantiateScene(const Template& scene) {
  Builder builder{engine_, {}, {}};
  std::vector<std::shared_ptr<GameObject>> roots;  // kept while they wake
  // All roots are built before any field is set or component woken, so a bad field removes the
  // whole set and an Awake in the first root can already find objects of the last.
  for (const auto& blueprint : scene.Roots()) {
    roots.push_back(builder.Build(blueprint, nullptr).shared_from_this());
  }
  builder.ApplyFieldsOrRemove(roots);
  for (const auto& root : roots) {
    // A root destroyed by an earlier root's Awake is still held by the list, and WakeSubtree
    // returns at once for it.
    if (root->ActiveInHierarchy()) root->WakeSubtree();
  }
}

}  // namespace lanehold
