#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanehold {

class ResourceStore;
class XmlDocument;

// Which categories of body meet in contacts: the physics settings (resource "Physics"). Every
// collider names its category ("Default" when it names none); two bodies whose categories do not
// meet are never tested against each other, so they exchange no contact messages. Queries are
// not affected: they see every collider.
//
// The file lists each category with the ones it meets; a pair meets when either side lists the
// other, so listing it once is enough:
//
//   <Physics>
//     <Category name="Enemy" meets="Edge"/>
//     <Category name="Edge"/>
//   </Physics>
//
// "Default" always exists and meets what the file says; without a file it meets itself, so that
// every body meets every other.
class CollisionMatrix {
 public:
  static constexpr const char* kDefault = "Default";
  // Box2D filters contacts through a 16-bit mask per fixture.
  static constexpr int kMaxCategories = 16;

  // Only "Default", meeting itself.
  CollisionMatrix();

  // The matrix of the resource "Physics", or the one above when there is none. Throws
  // DataError naming the file and the line when it is malformed.
  static CollisionMatrix Load(ResourceStore& resources);
  static CollisionMatrix Parse(const XmlDocument& document);

  // The category's index, or none for a name the matrix does not know.
  std::optional<int> Find(std::string_view name) const;
  bool Meets(int a, int b) const;
  // Box2D's filter bits: the category's own bit and the bits of the categories it meets.
  std::uint16_t CategoryBits(int category) const;
  std::uint16_t MaskBits(int category) const;
  // The categories' names by index ("Default" first), separated by commas, for messages.
  std::string NameList() const;

 private:
  int Add(std::string name);
  void Join(int a, int b);

  std::vector<std::string> names_;
  std::vector<std::uint16_t> masks_;
};

}  // namespace lanehold
