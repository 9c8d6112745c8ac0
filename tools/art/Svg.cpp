/*
 * Turns colours, affine maps, path commands and shapes into the text of an SVG file.
 * Document::Text drives the writing: it passes its elements in drawing order to ElementText, which
 * formats the geometry, paints and transform of each. One GradientTable lives for the length of
 * that call and gathers definitions as paints refer to them, so the body has to be built before
 * the defs block that stands ahead of it. Numbers written here end up in FormatFixed, which rounds
 * them and throws on infinities and NaN.
 */
#include "art/Svg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace lanehold::art {

namespace {

// `decimals` must be at least 1. With 0 there would be no point to stop the trimming, and 100
// would shrink to 1.
std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) throw std::invalid_argument("a coordinate is not a finite number");
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  // Zeros go first and then a bare point: 12.50 becomes 12.5, and 3.00 becomes 3. and then 3.
  std::string text(buffer.data(), result.ptr);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // A small negative such as -0.001 rounds to -0.00 and is trimmed to -0, which would differ in
  // bytes from a true zero.
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

std::string FormatNumber(double value) {
  return FormatFixed(value, 2);
}

namespace {

// Gives -1 for a character that is no hex digit, which Hex turns into an exception.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Rounds to the nearest whole number and clamps before narrowing, so 260 becomes 255 instead of
// wrapping round to 4.
std::uint8_t Channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

// The length is checked before the first character is read, so an empty text throws as well.
// Digits pair up high first: "#7e2433" gives 7 * 16 + 14 = 126, then 36 and 51. Both letter cases
// are accepted.
Colour Hex(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') {
    throw std::invalid_argument("colour \"" + std::string(text) + "\" is not #rrggbb");
  }
  std::array<int, 6> digits{};
  for (std::size_t i = 0; i < digits.size(); ++i) {
    digits[i] = HexDigit(text[i + 1]);
    if (digits[i] < 0) {
      throw std::invalid_argument("colour \"" + std::string(text) + "\" is not #rrggbb");
    }
  }
  return {static_cast<std::uint8_t>(digits[0] * 16 + digits[1]),
          static_cast<std::uint8_t>(digits[2] * 16 + digits[3]),
          static_cast<std::uint8_t>(digits[4] * 16 + digits[5])};
}

// Writes two lower-case digits per channel, so 10 comes out as 0a and equal colours give equal
// text. GradientTable relies on that when it compares definitions.
std::string ToHex(Colour colour) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t channel : {colour.r, colour.g, colour.b}) {
    text += kDigits[channel / 16];
    text += kDigits[channel % 16];
  }
  return text;
}

// Blends each channel on its own: from 100 to 200 at t = 0.25 gives 125. A t outside 0..1 runs
// past the end colours until Channel clamps it.
Colour Mix(Colour a, Colour b, double t) {
  const auto lerp = [t](double x, double y) { return Channel(x + (y - x) * t); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

// The sign picks the target and the size is the weight: -0.5 goes halfway to kDark, and 0 returns
// the colour unchanged.
Colour Shade(Colour colour, double amount) {
  static constexpr Colour kDark{0x2a, 0x16, 0x2e};
  static constexpr Colour kLight{0xff, 0xf6, 0xe0};
  return amount < 0 ? Mix(colour, kDark, -amount) : Mix(colour, kLight, amount);
}

// At 90 degrees the point (1, 0) goes to (0, 1), which is downwards on screen. The cosine is then
// only nearly zero; the rounding in TransformText removes the remainder.
Affine Affine::Rotate(double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

// The linear part of m also acts on n's translation, so order matters: Scale(2) * Translate(3, 0)
// has e = 6, while Translate(3, 0) * Scale(2) has e = 3.
Affine operator*(const Affine& m, const Affine& n) {
  return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,       m.a * n.c + m.c * n.d,
          m.b * n.c + m.d * n.d, m.a * n.e + m.c * n.f + m.e, m.b * n.e + m.d * n.f + m.f};
}

void PathData::Point(Vec2 p) {
  text_ += FormatNumber(p.x);
  text_ += ' ';
  text_ += FormatNumber(p.y);
}

// The other commands put a space in front without checking, so a path has to start here, as SVG's
// path syntax also demands.
PathData& PathData::MoveTo(Vec2 p) {
  text_ += text_.empty() ? "M" : " M";
  Point(p);
  return *this;
}

PathData& PathData::LineTo(Vec2 p) {
  text_ += " L";
  Point(p);
  return *this;
}

PathData& PathData::QuadTo(Vec2 control, Vec2 p) {
  text_ += " Q";
  Point(control);
  text_ += ' ';
  Point(p);
  return *this;
}

PathData& PathData::CurveTo(Vec2 c1, Vec2 c2, Vec2 p) {
  text_ += " C";
  Point(c1);
  text_ += ' ';
  Point(c2);
  text_ += ' ';
  Point(p);
  return *this;
}

// The fixed 0 is SVG's x-axis rotation: the ellipse's axes stay parallel to the element's own.
PathData& PathData::ArcTo(double rx, double ry, bool large, bool sweep, Vec2 p) {
  text_ += " A" + FormatNumber(rx) + ' ' + FormatNumber(ry) + " 0 " + (large ? "1 " : "0 ") +
           (sweep ? "1 " : "0 ");
  Point(p);
  return *this;
}

PathData& PathData::Close() {
  text_ += " Z";
  return *this;
}

// Absolute commands let the texts be joined as they are. The separating space is added only when
// both sides have text.
PathData& PathData::Append(const PathData& other) {
  if (!text_.empty() && !other.text_.empty()) text_ += ' ';
  text_ += other.text_;
  return *this;
}

// The map is multiplied on the left so that it acts after the transform an element already has; on
// the right it would move the shape within its own coordinates. The list is a copy, so the
// caller's elements stay as they were unless moved in.
std::vector<Element> Transformed(std::vector<Element> elements, const Affine& map) {
  for (Element& element : elements) element.transform = map * element.transform;
  return elements;
}

// `more` is taken by value, so its elements can be moved out, and even a list appended to itself
// works.
void Append(std::vector<Element>& to, std::vector<Element> more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

void Document::Add(std::vector<Element> elements) {
  Append(elements_, std::move(elements));
}

namespace {

// The leading space lets attributes follow a tag name or each other directly. The value is written
// as it stands, so it must hold no quote, ampersand or less-than sign.
std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + std::string(value) + "\"";
}

std::string Stops(const std::vector<GradientStop>& stops) {
  std::string text;
  for (const GradientStop& stop : stops) {
    text += "<stop" + Attribute("offset", FormatNumber(stop.offset)) +
            Attribute("stop-color", ToHex(stop.colour));
    // Full opacity is SVG's default, so it is left out.
    if (stop.opacity != 1) text += Attribute("stop-opacity", FormatNumber(stop.opacity));
    text += "/>";
  }
  return text;
}

// The definition of a gradient without its id; equal text means an equal gradient.
std::string GradientBody(const LinearGradient& gradient) {
  // " ID" holds the place of the id attribute, which GradientTable::Reference fills in. Leaving
  // the id out here is what lets equal gradients compare equal.
  return "<linearGradient ID" + Attribute("x1", FormatNumber(gradient.from.x)) +
         Attribute("y1", FormatNumber(gradient.from.y)) +
         Attribute("x2", FormatNumber(gradient.to.x)) +
         Attribute("y2", FormatNumber(gradient.to.y)) + " gradientUnits=\"userSpaceOnUse\">" +
         Stops(gradient.stops) + "</linearGradient>";
}

std::string GradientBody(const RadialGradient& gradient) {
  return "<radialGradient ID" + Attribute("cx", FormatNumber(gradient.centre.x)) +
         Attribute("cy", FormatNumber(gradient.centre.y)) +
         Attribute("r", FormatNumber(gradient.radius)) + " gradientUnits=\"userSpaceOnUse\">" +
         Stops(gradient.stops) + "</radialGradient>";
}

// Hands out one id per distinct gradient, in order of first use.
class GradientTable {
 public:
  std::string Reference(const std::string& body) {
    // The candidate id is made from the size before insertion, so the first gradient is g0. For a
    // body already known it is dropped and the stored id is used.
    auto [place, inserted] = ids_.try_emplace(body, "g" + std::to_string(ids_.size()));
    if (inserted) {
      std::string definition = body;
      // The three replaced characters include the space, because Attribute brings its own.
      definition.replace(definition.find(" ID"), 3, Attribute("id", place->second));
      definitions_ += "    " + definition + "\n";
    }
    return "url(#" + place->second + ")";
  }
  const std::string& Definitions() const { return definitions_; }

 private:
  std::map<std::string, std::string> ids_;
  // Kept beside the map because the map sorts by body text, while the definitions must come out in
  // order of first use.
  std::string definitions_;
};

// Only gradients touch the table. The visitor needs one overload for each alternative of Paint, so
// a new kind of paint will not compile until it is handled here.
std::string PaintText(const Paint& paint, GradientTable& gradients) {
  struct Writer {
    GradientTable& table;
    std::string operator()(const NoPaint&) const { return "none"; }
    std::string operator()(const Colour& colour) const { return ToHex(colour); }
    std::string operator()(const LinearGradient& g) const {
      return table.Reference(GradientBody(g));
    }
    std::string operator()(const RadialGradient& g) const {
      return table.Reference(GradientBody(g));
    }
  };
  return std::visit(Writer{gradients}, paint);
}

std::string TransformText(const Affine& m) {
  // The comparisons are exact: a map that is off by a rounding error simply takes the longer
  // matrix form below.
  if (m.IsIdentity()) return {};
  if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1) {
    return Attribute("transform", "translate(" + FormatNumber(m.e) + " " + FormatNumber(m.f) + ")");
  }
  // Five decimals for the linear part: two would visibly bend long shapes.
  const auto fine = [](double v) { return FormatFixed(v, 5); };
  return Attribute("transform", "matrix(" + fine(m.a) + " " + fine(m.b) + " " + fine(m.c) + " " +
                                    fine(m.d) + " " + FormatNumber(m.e) + " " + FormatNumber(m.f) +
                                    ")");
}

std::string ElementText(const Element& element, GradientTable& gradients) {
  std::string text = "  <" + element.tag;
  for (const auto& [name, value] : element.geometry) text += Attribute(name, value);
  // Written even for NoPaint, since SVG fills a shape black when the attribute is absent.
  text += Attribute("fill", PaintText(element.style.fill, gradients));
  // A stroke without paint or width is skipped whole, so its gradient never reaches the table and
  // leaves no unused definition.
  if (!std::holds_alternative<NoPaint>(element.style.stroke) && element.style.strokeWidth > 0) {
    text += Attribute("stroke", PaintText(element.style.stroke, gradients)) +
            Attribute("stroke-width", FormatNumber(element.style.strokeWidth)) +
            " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  }
  if (element.style.opacity != 1) text += Attribute("opacity", FormatNumber(element.style.opacity));
  text += TransformText(element.transform);
  return text + "/>\n";
}

}  // namespace

std::string Document::Text() const {
  // A new table for each call starts the ids at g0 again, so writing the same document twice gives
  // the same text.
  GradientTable gradients;
  std::string body;
  for (const Element& element : elements_) body += ElementText(element, gradients);
  const std::string w = FormatNumber(width_);
  const std::string h = FormatNumber(height_);
  // The viewBox equals the size, so one unit of the shapes' coordinates is one pixel at natural
  // size.
  std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attribute("width", w) +
                     Attribute("height", h) + Attribute("viewBox", "0 0 " + w + " " + h) + ">\n";
  if (!gradients.Definitions().empty()) {
    text += "  <defs>\n" + gradients.Definitions() + "  </defs>\n";
  }
  return text + body + "</svg>\n";
}

}  // namespace lanehold::art
