#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/base/TextParsing.h"
#include "platform/data/XmlDocument.h"

namespace lanehold {

// Maps plain records onto XML: every field is a child element named like the field, holding
// its value as text; a list is a wrapper element with one item element per entry.
//
// A record describes its fields once, in declaration order, with a static Map template; the
// reader calls it on a mutable record and the writer on a const one:
//
//   struct Sequence {
//     float Time = 0;
//     std::vector<EnemyAtSequence> ListEnemyAtSequence;
//     template <class Self, class Mapper>
//     static void Map(Self& self, Mapper& m) {
//       m.Field("Time", self.Time);
//       m.List("Enemies", "Enemy", self.ListEnemyAtSequence);
//     }
//   };
//
// Field values are int, int64_t, float, double, bool, std::string, records, and lists of any
// of these. Numbers use no locale: decimal integers, floats with a point ("0.1", "1e-07",
// "INF", "-INF", "NaN"); bools are "true" / "false" ("1" / "0" are read too). Numbers and bools
// may carry surrounding whitespace and a leading '+'; strings are kept exactly.
//
// Reading: a missing element leaves its field as it was (the default), extra elements are
// ignored, the order of elements does not matter, and for a repeated element the first counts.
// A value that does not parse as its type throws DataError with the element's line.
//
// A field may also name the values it takes beyond its type, and a list how many items it holds
// and which field of its items tells them apart:
//
//   m.Field("NumberOfLanes", self.NumberOfLanes, {1, 5});   // Bounds, both ends included
//   m.Field("CoinDrop", self.CoinDrop, CoinDropRule{});     // any XmlFieldRule
//   m.Field("Type", self.Type, OneOf{{"Gem", "Star"}});     // one of a few texts
//   m.List("Levels", "Level", self.ListLevelData, {1, 40});  // item count
//   m.List("Units", "Unit", self.ListUnitsData, {1, 8}, UniqueBy("UnitID", &UnitData::UnitID));
//
// A field the game cannot do without is declared required, with or without a rule; its element
// must be there (a default of 0 would read as a free unit or a level without gold):
//
//   m.Field("InitialGold", self.InitialGold, {0, 99999}, kRequired);
//   m.Field("RequireValue", self.RequireValue, kRequired);
//
// The reader refuses a value outside them, a missing required element and a key met twice with
// DataError naming the element, its line and what it takes; a missing element is also refused
// when its default is outside them. The writer ignores them.

class XmlRecordReader;
class XmlRecordWriter;

template <class T>
concept XmlScalar =
    std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, bool> || std::same_as<T, std::string>;

template <class T>
concept XmlRecord = requires(T& record, const T& constRecord, XmlRecordReader& reader,
                             XmlRecordWriter& writer) {
  T::Map(record, reader);
  T::Map(constRecord, writer);
};

template <class T>
concept XmlValue = XmlScalar<T> || XmlRecord<T>;

template <class T>
concept XmlNumber = XmlScalar<T> && std::is_arithmetic_v<T> && !std::same_as<T, bool>;

// What a field's value must be beyond its type: whether a value is allowed, and how to say what
// is expected ("an integer from 1 to 5").
template <class Rule, class V>
concept XmlFieldRule = requires(const Rule& rule, const V& value) {
  { rule.Allows(value) } -> std::convertible_to<bool>;
  { rule.Expected() } -> std::convertible_to<std::string>;
};

// The values a number may take, both ends included; NaN is never among them.
template <class Number>
struct Bounds {
  Number min;
  Number max;

  bool Allows(Number value) const { return value >= min && value <= max; }
  std::string Expected() const {
    return std::string(std::is_integral_v<Number> ? "an integer" : "a number") + " from " +
           Text(min) + " to " + Text(max);
  }

  static std::string Text(Number value) {
    if constexpr (std::is_integral_v<Number>) {
      return std::to_string(value);
    } else if (value == std::trunc(value) && std::abs(value) < Number{1e15}) {
      return std::to_string(static_cast<long long>(value));  // 1000000, not 1e+06
    } else if constexpr (std::is_same_v<Number, float>) {
      return FormatFloat(value);
    } else {
      return FormatDouble(value);
    }
  }
};

// How many items a list may hold, both ends included.
using Count = Bounds<std::size_t>;

// Whether a field's element may be left out (the field keeps its default) or must be written.
enum class Presence { Optional, Required };
inline constexpr Presence kRequired = Presence::Required;

// A text that names one of a few things (a currency, a kind); with `orNothing` the empty text
// too, for a field that may be left out.
struct OneOf {
  std::vector<std::string> texts;
  bool orNothing = false;

  bool Allows(const std::string& text) const;
  std::string Expected() const;
};

// The field that tells the items of a list apart: each value once in the list.
template <class Item>
struct UniqueKey {
  const char* element;
  std::string Item::*key;
};

template <class Item>
UniqueKey<Item> UniqueBy(const char* element, std::string Item::*key) {
  return {element, key};
}

// Reads the fields of one element (the record's own element) into a record.
class XmlRecordReader {
 public:
  XmlRecordReader(const XmlDocument& document, pugi::xml_node node)
      : document_(document), node_(node) {}

  template <XmlValue V>
  void Field(const char* element, V& value, Presence presence = Presence::Optional) const {
    const pugi::xml_node child = node_.child(element);
    if (child) {
      Read(child, value);
    } else if (presence == Presence::Required) {
      FailMissing(element);
    }
  }

  // The field, refused unless the rule allows its value (read, or the default when missing).
  template <XmlScalar V, XmlFieldRule<V> Rule>
  void Field(const char* element, V& value, const Rule& rule,
             Presence presence = Presence::Optional) const {
    const pugi::xml_node child = node_.child(element);
    if (child) Read(child, value);
    if ((!child && presence == Presence::Required) || !rule.Allows(value)) {
      FailRule(element, child, rule.Expected());
    }
  }

  template <XmlNumber V>
  void Field(const char* element, V& value, std::type_identity_t<Bounds<V>> bounds,
             Presence presence = Presence::Optional) const {
    Field<V, Bounds<V>>(element, value, bounds, presence);
  }

  // A present wrapper replaces the list with its `item` children; other children are ignored.
  template <XmlValue V>
  void List(const char* wrapper, const char* item, std::vector<V>& values) const {
    const pugi::xml_node list = node_.child(wrapper);
    if (!list) return;
    values.clear();
    for (const pugi::xml_node child : list.children(item)) {
      V value{};
      Read(child, value);
      values.push_back(std::move(value));
    }
  }

  // The list, refused unless it holds `count` items (a missing wrapper keeps the default list).
  // Items are counted before any is read, so an oversized list costs nothing to refuse.
  template <XmlValue V>
  void List(const char* wrapper, const char* item, std::vector<V>& values, Count count) const {
    const pugi::xml_node list = node_.child(wrapper);
    const std::size_t found = list ? ItemCount(list, item) : values.size();
    if (!count.Allows(found)) FailCount(wrapper, item, list, found, count);
    List(wrapper, item, values);
  }

  // The counted list, refused when two of its items hold the same key.
  template <XmlRecord V>
  void List(const char* wrapper, const char* item, std::vector<V>& values, Count count,
            const UniqueKey<V>& unique) const {
    List(wrapper, item, values, count);
    const pugi::xml_node list = node_.child(wrapper);
    if (!list) return;
    auto element = list.children(item).begin();
    for (auto value = values.begin(); value != values.end(); ++value, ++element) {
      const std::string& key = (*value).*unique.key;
      const auto sameKey = [&](const V& earlier) { return earlier.*unique.key == key; };
      if (std::find_if(values.begin(), value, sameKey) != value) {
        FailDuplicate(wrapper, *element, unique.element, key);
      }
    }
  }

  // Reads one element's content: the text of a scalar, the fields of a record.
  template <XmlValue V>
  void Read(pugi::xml_node element, V& value) const {
    if constexpr (XmlScalar<V>) {
      ReadScalar(element, value);
    } else {
      XmlRecordReader nested(document_, element);
      V::Map(value, nested);
    }
  }

 private:
  void ReadScalar(pugi::xml_node element, int& value) const;
  void ReadScalar(pugi::xml_node element, std::int64_t& value) const;
  void ReadScalar(pugi::xml_node element, float& value) const;
  void ReadScalar(pugi::xml_node element, double& value) const;
  void ReadScalar(pugi::xml_node element, bool& value) const;
  void ReadScalar(pugi::xml_node element, std::string& value) const;

  static std::size_t ItemCount(pugi::xml_node list, const char* item);
  [[noreturn]] void FailMissing(const char* element) const;
  [[noreturn]] void FailDuplicate(const char* wrapper, pugi::xml_node item, const char* element,
                                  const std::string& key) const;
  [[noreturn]] void FailRule(const char* element, pugi::xml_node child,
                             const std::string& expected) const;
  [[noreturn]] void FailCount(const char* wrapper, const char* item, pugi::xml_node list,
                              std::size_t found, const Count& count) const;

  const XmlDocument& document_;
  pugi::xml_node node_;
};

// Appends a record's fields, in declaration order, as children of one element.
class XmlRecordWriter {
 public:
  explicit XmlRecordWriter(pugi::xml_node node) : node_(node) {}

  // Presence, rules, counts and keys only concern the reader.
  template <XmlValue V>
  void Field(const char* element, const V& value, Presence = Presence::Optional) {
    Write(node_.append_child(element), value);
  }

  template <XmlScalar V, XmlFieldRule<V> Rule>
  void Field(const char* element, const V& value, const Rule&, Presence = Presence::Optional) {
    Field(element, value);
  }

  template <XmlNumber V>
  void Field(const char* element, const V& value, std::type_identity_t<Bounds<V>>,
             Presence = Presence::Optional) {
    Field(element, value);
  }

  template <XmlValue V>
  void List(const char* wrapper, const char* item, const std::vector<V>& values) {
    pugi::xml_node list = node_.append_child(wrapper);
    for (const V& value : values) Write(list.append_child(item), value);
  }

  template <XmlValue V>
  void List(const char* wrapper, const char* item, const std::vector<V>& values, Count) {
    List(wrapper, item, values);
  }

  template <XmlRecord V>
  void List(const char* wrapper, const char* item, const std::vector<V>& values, Count,
            const UniqueKey<V>&) {
    List(wrapper, item, values);
  }

  // Writes one value as the content of an empty element.
  template <XmlValue V>
  static void Write(pugi::xml_node element, const V& value) {
    if constexpr (XmlScalar<V>) {
      WriteScalar(element, value);
    } else {
      XmlRecordWriter nested(element);
      V::Map(value, nested);
    }
  }

 private:
  static void WriteScalar(pugi::xml_node element, int value);
  static void WriteScalar(pugi::xml_node element, std::int64_t value);
  static void WriteScalar(pugi::xml_node element, float value);
  static void WriteScalar(pugi::xml_node element, double value);
  static void WriteScalar(pugi::xml_node element, bool value);
  static void WriteScalar(pugi::xml_node element, const std::string& value);

  pugi::xml_node node_;
};

// A record read from the fields of `node`, starting from its default value.
template <XmlRecord T>
T ReadRecord(const XmlDocument& document, pugi::xml_node node) {
  T record{};
  XmlRecordReader(document, node).Read(node, record);
  return record;
}

// The record held by the document's root element; fails unless the root is `rootName`.
template <XmlRecord T>
T ReadRecordDocument(const XmlDocument& document, std::string_view rootName) {
  document.ExpectRoot(rootName);
  return ReadRecord<T>(document, document.Root());
}

// Adds the root element (after an XML declaration) to an empty document.
pugi::xml_node AppendRootElement(pugi::xml_document& document, std::string_view rootName);
// The document as UTF-8 text, indented by two spaces.
std::string XmlText(const pugi::xml_document& document);

// The record as a complete XML text with `rootName` as the root element.
template <XmlRecord T>
std::string WriteRecordDocument(const T& record, std::string_view rootName) {
  pugi::xml_document document;
  XmlRecordWriter::Write(AppendRootElement(document, rootName), record);
  return XmlText(document);
}

}  // namespace lanehold
