#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace lanehold {

// A parsed XML text that knows where it came from, so that every complaint about its content
// names the file and the line.
//
// The text is read as UTF-8. Parsing keeps text values as written: entities and CDATA are
// decoded, line ends become "\n", and an element whose only content is whitespace keeps that
// whitespace (pugi::parse_ws_pcdata_single), so a string field of spaces reads back unchanged.
// Nodes handed out stay valid for the life of the document, also when the document is moved.
class XmlDocument {
 public:
  // Throws DataError(fileName, line, "expected well-formed XML: <reason>") when the text is not.
  static XmlDocument Parse(std::string_view text, std::string fileName);

  // The root element.
  pugi::xml_node Root() const { return document_->document_element(); }
  const std::string& FileName() const { return fileName_; }
  // 1-based line where the node starts; 0 for a null node or one added after parsing.
  int LineOf(pugi::xml_node node) const;

  // Throws DataError naming this file and the line of `where`.
  [[noreturn]] void Fail(pugi::xml_node where, const std::string& expected) const;
  // Fails with "expected root element <name>, found <x>" unless the root element is `name`.
  void ExpectRoot(std::string_view name) const;

 private:
  XmlDocument(std::unique_ptr<pugi::xml_document> document, std::vector<std::size_t> newlines,
              std::string fileName);
  void ExpectSingleRoot() const;

  std::unique_ptr<pugi::xml_document> document_;
  std::vector<std::size_t> newlineOffsets_;  // ascending byte offsets of every '\n' in the text
  std::string fileName_;
};

}  // namespace lanehold
