#pragma once

#include <string_view>

#include "platform/data/ResourceStore.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlRecord.h"

namespace lanehold {

// A table the program cannot run without, as a parsed document: the text resource at `path`
// (".xml" or ".txt") in the first root that has it. Throws DataError naming "<path>.xml" with
// "expected <what> in the resources" when no root has it, or naming the file read when it is
// not well-formed XML.
XmlDocument LoadRequiredXml(ResourceStore& resources, std::string_view path, std::string_view what);

// The record such a table holds under its root element `rootName`; throws DataError naming the
// file and the line of whatever does not fit.
template <XmlRecord T>
T ReadRequiredRecord(ResourceStore& resources, std::string_view path, std::string_view rootName,
                     std::string_view what) {
  return ReadRecordDocument<T>(LoadRequiredXml(resources, path, what), rootName);
}

}  // namespace lanehold
