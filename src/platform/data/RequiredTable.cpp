/*
 * Loads a text resource and parses it as XML, turning its absence into a DataError and giving the
 * parser the path of the file read.
 */
#include "platform/data/RequiredTable.h"

#include <string>

#include "platform/base/DataError.h"

namespace lanehold {

XmlDocument LoadRequiredXml(ResourceStore& resources, std::string_view path,
                            std::string_view what) {
  const auto found = resources.LoadTextFile(path);
  if (!found || !found->text) {
    throw DataError(std::string(path) + ".xml", 0,
                    "expected " + std::string(what) + " in the resources");
  }
  return XmlDocument::Parse(*found->text, found->file.string());
}

}  // namespace lanehold
