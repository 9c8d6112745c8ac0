/*
 * Converts between the text of XML elements and the scalar fields of a record, in both directions.
 * A read joins the element's text, parses the whole of it and reports a mismatch through the
 * document's Fail, with what was expected and what was found. Numbers and flags are written in a
 * form that the matching read turns back into the same value. The two functions at the end start a
 * document with its root and render a finished one as text.
 */
#include "platform/XmlRecord.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <type_traits>

namespace lanehold {

namespace {

// All text and CDATA content of the element, joined (comments inside do not split a value).
std::string TextOf(pugi::xml_node element) {
  std::string text;
  // Only the element's own text counts; text inside child elements is passed over.
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      text += child.value();
  }
  return text;
}

// The result is a view into `text`, so the caller keeps the string alive while using it, as the
// readers do with their local copy. Blank text gives an empty view, which then fails as a number.
std::string_view TrimmedXmlSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// std::from_chars takes no '+'; XML numbers may have one.
std::string_view WithoutPlusSign(std::string_view text) {
  // The sign goes only when something other than a second sign follows: "+5" becomes "5", while
  // "+-5" and a lone "+" keep their plus and from_chars refuses them.
  if (text.size() > 1 && text[0] == '+' && text[1] != '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

// Leaves out-of-range as an error of its own, so that the readers can name the allowed range. On
// an error `value` is not a usable result.
template <class Number>
std::from_chars_result ParseNumber(std::string_view text, Number& value) {
  const std::string_view digits = WithoutPlusSign(TrimmedXmlSpace(text));
  const char* end = digits.data() + digits.size();
  std::from_chars_result result = std::from_chars(digits.data(), end, value);
  // from_chars is content with a valid beginning: on "12 3" it reads 12 and stops at the space.
  // Text left over has to count as malformed.
  if (result.ec == std::errc{} && result.ptr != end) result.ec = std::errc::invalid_argument;
  return result;
}

// Matches exact case and expects trimmed text. An empty result means only that the text is none of
// these names, so the caller goes on to parse digits.
template <class Float>
std::optional<Float> NamedFloat(std::string_view text) {
  if (text == "INF") return std::numeric_limits<Float>::infinity();
  if (text == "-INF") return -std::numeric_limits<Float>::infinity();
  if (text == "NaN") return std::numeric_limits<Float>::quiet_NaN();
  return std::nullopt;
}

std::string Expected(std::string_view what, pugi::xml_node element, std::string_view found) {
  return "expected " + std::string(what) + " in <" + element.name() + ">, found \"" +
         std::string(found) + "\"";
}

template <class Integer>
Integer ReadInteger(const XmlDocument& document, pugi::xml_node element) {
  const std::string text = TextOf(element);
  Integer value{};
  const std::errc error = ParseNumber(text, value).ec;
  // Tested before the general error so that the message can give the limits: 99999999999 for an
  // int reports the range from -2147483648 to 2147483647, while "3.5" falls through to "an
  // integer".
  if (error == std::errc::result_out_of_range) {
    const std::string range = "an integer from " +
                              std::to_string(std::numeric_limits<Integer>::min()) + " to " +
                              std::to_string(std::numeric_limits<Integer>::max());
    document.Fail(element, Expected(range, element, text));
  }
  if (error != std::errc{}) document.Fail(element, Expected("an integer", element, text));
  return value;
}

template <class Float>
Float ReadFloat(const XmlDocument& document, pugi::xml_node element) {
  const std::string text = TextOf(element);
  // The names come first because the check after parsing refuses infinite and NaN values: "INF" is
  // taken here, but "+INF" or "nan" gets as far as that check and fails.
  if (const auto named = NamedFloat<Float>(TrimmedXmlSpace(text))) return *named;
  Float value{};
  const std::errc error = ParseNumber(text, value).ec;
  constexpr bool kSingle = std::is_same_v<Float, float>;
  // For a float, "1e39" ends here although it is a well-formed number; as a double it is read
  // normally.
  if (error == std::errc::result_out_of_range) {
    document.Fail(
        element,
        Expected(kSingle ? "a number in float range" : "a number in double range", element, text));
  }
  // from_chars also takes "inf" and "nan"; only the XML spellings above name those.
  if (error != std::errc{} || !std::isfinite(value)) {
    document.Fail(element, Expected("a number", element, text));
  }
  return value;
}

template <class Number>
void WriteNumber(pugi::xml_node element, Number value) {
  // Room for the longest results: 20 characters for a 64-bit integer and 24 for a double in
  // shortest form.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars adds no terminating zero, so the text passes through a string before c_str.
  element.text().set(std::string(buffer, result.ptr).c_str());
}

template <class Float>
void WriteFloat(pugi::xml_node element, Float value) {
  // to_chars would write "nan" and "inf", which ReadFloat refuses; these spellings are the ones
  // NamedFloat takes.
  if (std::isnan(value)) {
    element.text().set("NaN");
  } else if (std::isinf(value)) {
    element.text().set(value > 0 ? "INF" : "-INF");
  } else {
    WriteNumber(element, value);  // shortest text that reads back to the same value
  }
}

}  // namespace

void XmlRecordReader::ReadScalar(pugi::xml_node element, int& value) const {
  value = ReadInteger<int>(document_, element);
}

void XmlRecordReader::ReadScalar(pugi::xml_node element, std::int64_t& value) const {
  value = ReadInteger<std::int64_t>(document_, element);
}

void XmlRecordReader::ReadScalar(pugi::xml_node element, float& value) const {
  value = ReadFloat<float>(document_, element);
}

void XmlRecordReader::ReadScalar(pugi::xml_node element, double& value) const {
  value = ReadFloat<double>(document_, element);
}

void XmlRecordReader::ReadScalar(pugi::xml_node element, bool& value) const {
  const std::string text = TextOf(element);
  const std::string_view word = TrimmedXmlSpace(text);
  if (word == "true" || word == "1") {
    value = true;
  } else if (word == "false" || word == "0") {
    value = false;
  } else {
    // The message quotes the text as found, with its surrounding space.
    document_.Fail(element, Expected("true or false", element, text));
  }
}

void XmlRecordReader::ReadScalar(pugi::xml_node element, std::string& value) const {
  // Not trimmed, unlike numbers and flags: space around a string belongs to its value.
  value = TextOf(element);
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, int value) {
  WriteNumber(element, value);
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, std::int64_t value) {
  WriteNumber(element, value);
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, float value) {
  WriteFloat(element, value);
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, double value) {
  WriteFloat(element, value);
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, bool value) {
  element.text().set(value ? "true" : "false");
}

void XmlRecordWriter::WriteScalar(pugi::xml_node element, const std::string& value) {
  // An empty string adds no text node; TextOf finds nothing in such an element and gives the empty
  // string back.
  if (!value.empty()) element.text().set(value.c_str());
}

pugi::xml_node AppendRootElement(pugi::xml_document& document, std::string_view rootName) {
  // The declaration must come before the root in an XML document, so it is appended first; this
  // expects a document that is still empty.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  return document.append_child(std::string(rootName).c_str());
}

std::string XmlText(const pugi::xml_document& document) {
  std::ostringstream text;
  // Encodes as UTF-8, in agreement with the declaration AppendRootElement writes. Each nesting
  // level is indented by two spaces.
  document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
  return text.str();
}

}  // namespace lanehold
