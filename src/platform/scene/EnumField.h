#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/TextParsing.h"
#include "platform/scene/ComponentRegistry.h"

namespace lanehold {

// The names templates write for the values of an enum field.
template <class Enum, std::size_t Count>
using EnumNames = std::array<std::pair<std::string_view, Enum>, Count>;

// Sets `value` to the enumerator that `text` names; otherwise throws a FieldError listing the
// names that would fit.
template <class Enum, std::size_t Count>
void ParseEnumField(std::string_view text, Enum& value, const EnumNames<Enum, Count>& names) {
  const std::string_view name = Trim(text);
  for (const auto& [candidate, enumerator] : names) {
    if (candidate == name) {
      value = enumerator;
      return;
    }
  }
  std::string expected = "expected one of ";
  for (std::size_t i = 0; i < Count; ++i) {
    if (i > 0) expected += ", ";
    expected += names[i].first;
  }
  throw FieldError{expected + "; found \"" + std::string(text) + "\""};
}

}  // namespace lanehold
