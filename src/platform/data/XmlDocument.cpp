/*
 * Parses XML text with pugixml and ties nodes back to lines of the source. The tree knows byte
 * offsets, not lines, so Parse also lists the newline offsets, and LineOf searches that list.
 * Syntax errors and failed content checks both end in a DataError with file name and line.
 */
#include "platform/data/XmlDocument.h"

#include <algorithm>
#include <utility>

#include "platform/base/DataError.h"

namespace lanehold {

namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

std::vector<std::size_t> NewlineOffsets(std::string_view text) {
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') offsets.push_back(i);
  }
  return offsets;
}

// 1-based line of a byte offset: one more than the number of newlines before it.
int LineAt(const std::vector<std::size_t>& newlineOffsets, std::ptrdiff_t offset) {
  // pugixml gives a negative offset for a node with no place in the source, such as a null node.
  if (offset < 0) return 0;
  const auto before = std::lower_bound(newlineOffsets.begin(), newlineOffsets.end(),
                                       static_cast<std::size_t>(offset));
  return static_cast<int>(before - newlineOffsets.begin()) + 1;
}

}  // namespace

XmlDocument XmlDocument::Parse(std::string_view text, std::string fileName) {
  auto document = std::make_unique<pugi::xml_document>();
  std::vector<std::size_t> newlines = NewlineOffsets(text);
  // Naming UTF-8 rules out encoding detection and conversion, so pugixml's offsets count the same
  // bytes as the newline list.
  const pugi::xml_parse_result result =
      document->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (!result) {
    throw DataError(std::move(fileName), LineAt(newlines, result.offset),
                    std::string("expected well-formed XML: ") + result.description());
  }
  XmlDocument parsed(std::move(document), std::move(newlines), std::move(fileName));
  // Runs on the finished object because Fail needs the file name and newline list, which have been
  // moved into it.
  parsed.ExpectSingleRoot();
  return parsed;
}

XmlDocument::XmlDocument(std::unique_ptr<pugi::xml_document> document,
                         std::vector<std::size_t> newlines, std::string fileName)
    : document_(std::move(document)),
      newlineOffsets_(std::move(newlines)),
      fileName_(std::move(fileName)) {}

int XmlDocument::LineOf(pugi::xml_node node) const {
  return LineAt(newlineOffsets_, node.offset_debug());
}

void XmlDocument::Fail(pugi::xml_node where, const std::string& expected) const {
  throw DataError(fileName_, LineOf(where), expected);
}

// pugixml accepts several top-level elements; XML allows one.
void XmlDocument::ExpectSingleRoot() const {
  // Root() is the first top-level element, so the search starts behind it.
  for (pugi::xml_node node = Root().next_sibling(); node; node = node.next_sibling()) {
    if (node.type() == pugi::node_element) {
      Fail(node,
           std::string("expected a single root element, found another <") + node.name() + ">");
    }
  }
}

void XmlDocument::ExpectRoot(std::string_view name) const {
  const pugi::xml_node root = Root();
  if (root.name() != name) {
    Fail(root, "expected root element <" + std::string(name) + ">, found <" + root.name() + ">");
  }
}

}  // namespace lanehold
