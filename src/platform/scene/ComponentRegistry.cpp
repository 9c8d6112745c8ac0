/*
 * Turns field text from templates and scenes into typed members, and keeps the component types by
 * name. The number, bool, vector and colour parsers assign only after the whole text has parsed,
 * so a FieldError leaves their member unchanged; the object-path parsers may already have cleared
 * theirs. FieldList setters call these parsers, and Add stores the setters with their type for
 * Find to return.
 */
#include "platform/scene/ComponentRegistry.h"

#include <charconv>

#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"

namespace lanehold {

namespace {

// Does not return, so callers can use the parsed value straight after their check.
[[noreturn]] void Reject(const char* expected, std::string_view text) {
  throw FieldError{std::string("expected ") + expected + ", found \"" + std::string(text) + "\""};
}

std::vector<float> ParseFloats(std::string_view text, const char* expected) {
  std::vector<float> values;
  // One comma anywhere makes commas the separator for the whole text; otherwise it is split at
  // spaces.
  for (const auto& piece : SplitList(text, text.find(',') != std::string_view::npos ? ',' : ' ')) {
    // Repeated separators add no value: "1,,2" gives two numbers.
    if (piece.empty()) continue;
    const auto value = ParseFloat(piece);
    if (!value) Reject(expected, text);
    values.push_back(*value);
  }
  return values;
}

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // With seven characters i runs from 0 to 2 and alpha keeps its 1; with nine it runs to 3.
  // "#ff8000" gives 1, 128/255 (about 0.5) and 0.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned value = 0;
    const char* begin = text.data() + 1 + i * 2;
    const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
    if (error != std::errc() || end != begin + 2) return std::nullopt;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

void ParseField(std::string_view text, int& value, const FieldContext&) {
  const auto parsed = ParseInt(text);
  if (!parsed) Reject("an integer", text);
  value = *parsed;
}

void ParseField(std::string_view text, float& value, const FieldContext&) {
  const auto parsed = ParseFloat(text);
  if (!parsed) Reject("a number", text);
  value = *parsed;
}

void ParseField(std::string_view text, bool& value, const FieldContext&) {
  const auto parsed = ParseBool(text);
  if (!parsed) Reject("true or false", text);
  value = *parsed;
}

void ParseField(std::string_view text, std::string& value, const FieldContext&) {
  value = text;
}

void ParseField(std::string_view text, Vec2& value, const FieldContext&) {
  const auto values = ParseFloats(text, "two numbers \"x y\"");
  if (values.size() != 2) Reject("two numbers \"x y\"", text);
  value = {values[0], values[1]};
}

void ParseField(std::string_view text, Color& value, const FieldContext&) {
  const auto trimmed = Trim(text);
  if (!trimmed.empty() && trimmed.front() == '#') {
    const auto hex = ParseHexColor(trimmed);
    if (!hex) Reject("a colour #RRGGBB or #RRGGBBAA", text);
    value = *hex;
    return;
  }
  const auto values = ParseFloats(text, "a colour \"r g b a\"");
  if (values.size() != 3 && values.size() != 4) Reject("a colour \"r g b a\"", text);
  value = {values[0], values[1], values[2], values.size() == 4 ? values[3] : 1.0f};
}

void ParseField(std::string_view text, Ref<GameObject>& value, const FieldContext& context) {
  const auto path = Trim(text);
  // An empty path clears the reference on purpose; only a path that resolves to nothing is an
  // error.
  if (path.empty()) {
    value = {};
    return;
  }
  value = context.ResolveObject(path);
  if (!value) Reject("a path to an object of this file", text);
}

void ParseField(std::string_view text, std::vector<std::string>& value, const FieldContext&) {
  value = SplitList(text, ',');
}

void ParseField(std::string_view text, std::vector<Ref<GameObject>>& value,
                const FieldContext& context) {
  value.clear();
  for (const auto& path : SplitList(text, ',')) {
    Ref<GameObject> object;
    // An empty piece becomes an empty handle and keeps its place in the list.
    ParseField(path, object, context);
    value.push_back(object);
  }
}

ComponentRegistry& ComponentRegistry::Global() {
  // Built on first use, so registrations made during static initialisation find it ready,
  // whichever source file runs first.
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(ComponentType type) {
  // Copied because type is moved from in the next call.
  const std::string name = type.name;
  // emplace keeps the first type under a name; a later one is dropped and logged.
  const bool added = types_.emplace(name, std::move(type)).second;
  if (!added) Log::Error("component type registered twice: " + name);
  return added;
}

// The pointer stays valid when more types are added, because map entries do not move.
const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : &found->second;
}

// The names come out sorted, in the map's order.
std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, type] : types_) names.push_back(name);
  return names;
}

}  // namespace lanehold
