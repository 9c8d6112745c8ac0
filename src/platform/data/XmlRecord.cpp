/*
 * Turns the text of XML elements into typed values and back, and words the complaints when a value
 * does not fit. On reading, the text of an element is joined, parsed by the locale-independent
 * readers and stored only once it has proved valid. Each refusal goes through the document's Fail,
 * so it carries the file and the line of a node. On writing, numbers and flags become text that
 * the reading side accepts again. The templates in the header choose the overload by field type
 * and decide when a rule, count or key is broken.
 */
#include "platform/data/XmlRecord.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <type_traits>

#include "platform/base/TextParsing.h"

namespace lanehold {

namespace {

// All text and CDATA content of the element, joined (comments inside do not split a value).
std::string TextOf(pugi::xml_node element) {
  // Only direct children count, so text inside a nested element is left out. "1<!-- x -->2" gives
  // "12", and an element without text gives an empty string.
  std::string text;
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      text += child.value();
  }
  return text;
}

std::string Expected(std::string_view what, pugi::xml_node element, std::string_view found) {
  return "expected " + std::string(what) + " in <" + element.name() + ">, found \"" +
         std::string(found) + "\"";
}

// How the range of the type is named when a number is beyond it.
template <class Number>
std::string RangeOf() {
  // Only integers spell out their limits: for a floating type, min() is the smallest positive
  // normal value, not the lowest one.
  if constexpr (std::is_integral_v<Number>) {
    return "an integer from " + std::to_string(std::numeric_limits<Number>::min()) + " to " +
           std::to_string(std::numeric_limits<Number>::max());
  } else if constexpr (std::is_same_v<Number, float>) {
    return "a number in float range";
  } else {
    return "a number in double range";
  }
}

// The number read from the element's text, or a DataError that says what was expected there.
template <class Number>
Number CheckedNumber(const XmlDocument& document, pugi::xml_node element, const std::string& text,
                     const NumberReading<Number>& reading) {
  // A number out of range has no value either, so this test comes first; otherwise the message
  // would say that the text is no number. Fail does not return, so the value is present at the
  // end.
  if (reading.outOfRange) document.Fail(element, Expected(RangeOf<Number>(), element, text));
  if (!reading.value) {
    document.Fail(element,
                  Expected(std::is_integral_v<Number> ? "an integer" : "a number", element, text));
  }
  return *reading.value;
}

template <class Float>
std::string FloatText(Float value) {
  // The spellings must be exactly these, since the reader takes no other names for the non-finite
  // values.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if constexpr (std::is_same_v<Float, float>) {
    return FormatFloat(value);  // shortest text that reads back to the same value
  } else {
    return FormatDouble(value);
  }
}

}  // namespace

void XmlRecordReader::ReadScalar(pugi::xml_node element, int& value) const {
  const std::string text = TextOf(element);
  // The assignment happens after the check, so a refused text leaves the field as it was.
  value = CheckedNumber(document_, element, text, ReadInt(text));
}

void XmlRecordReader::ReadScalar(pugi::xml_node element, std::int64_t& value) const {
  const std::string text = TextOf(element);
  value = CheckedNumber(document_, element, text, ReadInt64(text));
}

void XmlRecordReader::ReadScalar(pugi::xml_node element, float& value) const {
  const std::string text = TextOf(element);
  value = CheckedNumber(document_, element, text, ReadFloatAllowingNonFinite(text));
}

void XmlRecordReader::ReadScalar(pugi::xml_node element, double& value) const {
  const std::string text = TextOf(element);
  value = CheckedNumber(document_, element, text, ReadDoubleAllowingNonFinite(text));
}

void XmlRecordReader::ReadScalar(pugi::xml_node element, bool& value) const {
  const std::string text = TextOf(element);
  const std::optional<bool> flag = ParseBool(text);
  if (!flag) document_.Fail(element, Expected("true or false", element, text));
  value = *flag;
}

void XmlRecordReader::ReadScalar(pugi::xml_node element, std::string& value) const {
  // Nothing is trimmed or refused here. A present but empty element therefore replaces the default
  // with an empty string.
  value = TextOf(element);
}

std::size_t XmlRecordReader::ItemCount(pugi::xml_node list, const char* item) {
  const auto items = list.children(item);
  return static_cast<std::size_t>(std::distance(items.begin(), items.end()));
}

void XmlRecordReader::FailMissing(const char* element) const {
  // A missing element has no line of its own, so the message points at the record that lacks it.
  document_.Fail(node_,
                 std::string("expected a <") + element + "> in <" + node_.name() + ">, found none");
}

void XmlRecordReader::FailDuplicate(const char* wrapper, pugi::xml_node item, const char* element,
                                    const std::string& key) const {
  // An item without the key element still has a key, the default of its record. Two such items
  // clash as well, and the message then points at the item.
  const pugi::xml_node keyElement = item.child(element);
  document_.Fail(keyElement ? keyElement : item, std::string("expected each <") + element +
                                                     "> once in <" + wrapper + ">, found \"" + key +
                                                     "\" again");
}

void XmlRecordReader::FailRule(const char* element, pugi::xml_node child,
                               const std::string& expected) const {
  // Without a child, either a required element is missing or the rule refuses the default; both
  // are reported at the record's element.
  if (child) document_.Fail(child, Expected(expected, child, TextOf(child)));
  document_.Fail(node_, "expected " + expected + " in <" + element + ">, found no <" + element +
                            "> in <" + node_.name() + ">");
}

void XmlRecordReader::FailCount(const char* wrapper, const char* item, pugi::xml_node list,
                                std::size_t found, const Count& count) const {
  // Equal ends give one number: {8, 8} reads "expected 8", while {1, 40} reads "expected from 1 to
  // 40".
  const std::string howMany = count.min == count.max ? std::to_string(count.min)
                                                     : "from " + std::to_string(count.min) +
                                                           " to " + std::to_string(count.max);
  const std::string expected =
      "expected " + howMany + " <" + item + "> elements in <" + wrapper + ">, found ";
  // Without a wrapper, `found` is the size of the default list, which is not in the file, so the
  // message names the missing wrapper instead.
  if (list) document_.Fail(list, expected + std::to_string(found));
  document_.Fail(node_, expected + "no <" + wrapper + "> in <" + node_.name() + ">");
}

bool OneOf::Allows(const std::string& text) const {
  return (orNothing && text.empty()) || std::ranges::find(texts, text) != texts.end();
}

std::string OneOf::Expected() const {
  std::string expected;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // "or" comes before the last text only if "or nothing" does not follow: "Gem" or "Star", but
    // "Gem", "Star" or nothing.
    if (i > 0) expected += i + 1 == texts.size() && !orNothing ? " or " : ", ";
    expected += "\"" + texts[i] + "\"";
  }
  return orNothing ? expected + " or nothing" : expected;
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, int value) {
  element.text().set(std::to_string(value).c_str());
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, std::int64_t value) {
  element.text().set(std::to_string(value).c_str());
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, float value) {
  element.text().set(FloatText(value).c_str());
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, double value) {
  element.text().set(FloatText(value).c_str());
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, bool value) {
  element.text().set(value ? "true" : "false");
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, const std::string& value) {
  // The element itself already exists, so an empty string reads back as empty and not as the
  // field's default.
  if (!value.empty()) element.text().set(value.c_str());
}

pugi::xml_node AppendRootElement(pugi::xml_document& document, std::string_view rootName) {
  // The declaration is appended first because XML allows it only at the very start of the text.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  return document.append_child(std::string(rootName).c_str());
}

std::string XmlText(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
  return text.str();
}

}  // namespace lanehold
