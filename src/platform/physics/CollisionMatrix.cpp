/*
 * Keeps which collider categories meet each other, as one bit mask per category. A category is an
 * index shared by names_ and masks_, and "Default" is index 0. Load fetches the settings text and
 * Parse builds the matrix in two passes, first adding the names and then joining the pairs. Join
 * sets both directions, so the relation is symmetric however the file states it.
 */
#include "platform/physics/CollisionMatrix.h"

#include <algorithm>
#include <cctype>

#include "platform/base/DataError.h"
#include "platform/base/TextParsing.h"
#include "platform/data/ResourceStore.h"
#include "platform/data/XmlDocument.h"

namespace lanehold {
namespace {

constexpr const char* kResource = "Physics";

// Commas are barred because they separate the names in "meets". The unsigned char parameter
// matters: std::isspace is undefined for negative values other than EOF.
bool IsName(std::string_view text) {
  return !text.empty() && std::none_of(text.begin(), text.end(),
                                       [](unsigned char c) { return std::isspace(c) || c == ','; });
}

// The node is kept beside the name so that the later passes can read its "meets" and report its
// line.
struct Declaration {
  pugi::xml_node node;
  std::string name;
};

// The categories the file declares, in file order, each checked on its own.
std::vector<Declaration> ReadDeclarations(const XmlDocument& document) {
  std::vector<Declaration> declared;
  for (const pugi::xml_node node : document.Root().children()) {
    if (node.type() != pugi::node_element) continue;
    if (std::string_view(node.name()) != "Category") {
      document.Fail(node, std::string("expected <Category>, found <") + node.name() + ">");
    }
    // A missing attribute reads as an empty string, which IsName refuses.
    std::string name = node.attribute("name").value();
    if (!IsName(name)) {
      document.Fail(node,
                    "expected a category name without spaces or commas, found \"" + name + "\"");
    }
    const bool repeated = std::any_of(declared.begin(), declared.end(),
                                      [&](const Declaration& other) { return other.name == name; });
    if (repeated) document.Fail(node, "expected each category once, found \"" + name + "\" again");
    declared.push_back({node, std::move(name)});
  }
  return declared;
}

}  // namespace

CollisionMatrix::CollisionMatrix() {
  // Add returns 0 here, so "Default" starts out meeting itself with mask 1.
  Join(Add(kDefault), 0);
}

CollisionMatrix CollisionMatrix::Load(ResourceStore& resources) {
  const auto text = resources.LoadText(kResource);
  // Without the resource, the matrix has "Default" alone, meeting itself.
  if (!text) return CollisionMatrix();
  // The path is looked up only to name the file in errors; the resource name stands in when no
  // file is found.
  const auto file = resources.Find(kResource, {".xml", ".txt"});
  return Parse(XmlDocument::Parse(*text, file ? file->string() : kResource));
}

// All names first: a category may meet one declared further down.
CollisionMatrix CollisionMatrix::Parse(const XmlDocument& document) {
  document.ExpectRoot("Physics");
  const auto declared = ReadDeclarations(document);
  CollisionMatrix matrix;
  matrix.masks_[0] = 0;  // "Default" meets only what the file says
  for (const auto& [node, name] : declared) {
    // Repeats were refused earlier, so only "Default" can match. Its "meets" is still read in the
    // second pass.
    if (matrix.Find(name)) continue;  // "Default", there from the start
    // Tested before Add, so exactly kMaxCategories names fit. The cap matters because a category
    // takes one bit of a 16-bit mask.
    if (static_cast<int>(matrix.names_.size()) == kMaxCategories) {
      document.Fail(node, "expected at most " + std::to_string(kMaxCategories) +
                              " categories (\"Default\" included), found \"" + name + "\" beyond");
    }
    matrix.Add(name);
  }
  for (const auto& [node, name] : declared) {
    // The first pass added or found each declared name, so Find has a result.
    const int category = *matrix.Find(name);
    for (const auto& other : SplitList(node.attribute("meets").value(), ',')) {
      const auto met = matrix.Find(other);
      if (!met) {
        document.Fail(node, "expected categories of this file in \"meets\" (" + matrix.NameList() +
                                "), found \"" + other + "\"");
      }
      // One side naming the other is enough. If category 1 lists category 2, mask 1 gains bit
      // value 4 and mask 2 gains bit value 2; stating the pair again changes nothing.
      matrix.Join(category, *met);
    }
  }
  return matrix;
}

std::optional<int> CollisionMatrix::Find(std::string_view name) const {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found == names_.end()) return std::nullopt;
  return static_cast<int>(found - names_.begin());
}

bool CollisionMatrix::Meets(int a, int b) const {
  // Indexes are not checked, so they must come from Find. The order of a and b makes no
  // difference.
  return (masks_[static_cast<std::size_t>(a)] & CategoryBits(b)) != 0;
}

std::string CollisionMatrix::NameList() const {
  std::string list;
  for (const auto& name : names_) list += (list.empty() ? "" : ", ") + name;
  return list;
}

std::uint16_t CollisionMatrix::CategoryBits(int category) const {
  // Category 0 gives 1 and category 3 gives 8.
  return static_cast<std::uint16_t>(1u << category);
}

std::uint16_t CollisionMatrix::MaskBits(int category) const {
  return masks_[static_cast<std::size_t>(category)];
}

int CollisionMatrix::Add(std::string name) {
  // Both vectors must grow together, since one index serves both. The zero mask means a new
  // category meets nothing, itself included, until Join.
  names_.push_back(std::move(name));
  masks_.push_back(0);
  return static_cast<int>(names_.size()) - 1;
}

// With a equal to b, both lines set the same bit, which is how a category comes to meet itself.
void CollisionMatrix::Join(int a, int b) {
  masks_[static_cast<std::size_t>(a)] |= CategoryBits(b);
  masks_[static_cast<std::size_t>(b)] |= CategoryBits(a);
}

}  // namespace lanehold
