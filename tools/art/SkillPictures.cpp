// The skills' still pictures: icons, cards and the locked icon, the frost ring's circle, the air
// strike's marker and its plane; and the list of every skill picture.
#include <cmath>
#include <numbers>
#include <string>

#include "art/Cards.h"
#include "art/Catalogue.h"
#include "art/Shapes.h"
#include "art/Skills.h"

namespace lanehold::art {

namespace {

// These are filled in before main starts, where nothing can catch an exception. Hex throws on
// malformed text, so a mistyped colour here ends the program at start-up.
const Colour kIce = Hex("#9adcff");
const Colour kMarkerRed = Hex("#ff5a3a");
const Colour kWhite = Hex("#ffffff");

// Each skill's colour: the blast charge's fire, the frost ring's ice, the air strike's sky.
Colour SkillColour(int skill) {
  // Skill 3 has no case of its own: the default serves it, and any number outside 1 to 3 gets its
  // look too, here and in both scene functions.
  switch (skill) {
    case 1:
      return Hex("#e8704a");
    case 2:
      return Hex("#5ab4e8");
    default:
      return Hex("#e8b45a");
  }
}

// The light sits above the middle, at y = 40 of 100, so the tile darkens towards its lower
// corners. The furthest point of those rounded corners is about 67 from the light, just short of
// the darkest stop at 72.
std::vector<Element> IconBackdrop(Colour colour) {
  const Vec2 light{50, 40};
  return {Rect(3, 3, 94, 94, 16,
               Outlined(RadialGradient{
                   light,
                   72,
                   {{0, Shade(colour, 0.4), 1}, {0.6, colour, 1}, {1, Shade(colour, -0.4), 1}}}))};
}

// A ring of frost: a pale rim with icy teeth pointing in.
std::vector<Element> FrostRing(Vec2 centre, double radius) {
  // The wide dark stroke goes down first and the narrower pale one over it, which leaves 1.5 px of
  // ink showing on either side.
  std::vector<Element> ring{Circle(centre, radius, Stroked(kInk, 7, 0.55)),
                            Circle(centre, radius, Stroked(Hex("#c8f0ff"), 4))};
  PathData teeth;
  constexpr int kTeeth = 24;
  for (int i = 0; i < kTeeth; ++i) {
    // `a` is the tooth's own angle and `b` lies half a step on, 0.131 rad with 24 teeth. Taking
    // 0.13 from `b` brings the tip back almost exactly to `a`, so the teeth point at the centre.
    // The 0.13 belongs to this count: change kTeeth and the teeth lean.
    const double a = 2 * std::numbers::pi * i / kTeeth;
    const double b = 2 * std::numbers::pi * (i + 0.5) / kTeeth;
    // Long and short teeth alternate: at radius 95 they are 15.2 and 9.5 deep. An even count keeps
    // the pattern unbroken where the ring closes.
    const double depth = radius * (i % 2 == 0 ? 0.16 : 0.1);
    const auto at = [&](double angle, double r) {
      return centre + Vec2{std::cos(angle) * r, std::sin(angle) * r};
    };
    teeth.MoveTo(at(a - 0.09, radius - 1))
        .LineTo(at(b - 0.13, radius - depth))
        .LineTo(at(a + 0.09, radius - 1));
    teeth.Close();
  }
  // The teeth start 1 px inside the radius, within the 4 px rim, so no gap opens between them and
  // it.
  ring.push_back(Path(teeth, Filled(kWhite, 0.7)));
  return ring;
}

// The air strike's target on the ground: a red ring round the chosen point.
std::vector<Element> TargetRing(Vec2 centre, double rx) {
  // The height is a third of the width, as a circle looks lying on the ground: rx 30 gives 9.9.
  // The dot keeps its radius of 4 whatever the ring's size.
  return {Ellipse(centre, rx, rx * 0.33, Stroked(kInk, 8)),
          Ellipse(centre, rx, rx * 0.33, Stroked(kMarkerRed, 4)),
          Circle(centre, 4, Outlined(kMarkerRed, 2.5))};
}

// The right-hand map applies first, so the rocket tilts about its own origin and that origin then
// lands on `at`. Minus 12 degrees swings the nose to the right: at size 0.55 it ends about 4 right
// of `at` and 20 below.
std::vector<Element> FallingRocket(Vec2 at, double size) {
  return Transformed(Resized(Rocket(1), size), Affine::Translate(at) * Affine::Rotate(-12));
}

// The air strike's scene about the origin, 150 x 160: the plane crossing above, rockets falling
// towards the marked point.
std::vector<Element> StrikeScene() {
  std::vector<Element> scene = Transformed(Resized(PlaneShapes(), 0.55), Affine::Translate(0, -46));
  Append(scene, FallingRocket({-30, 14}, 0.55));
  Append(scene, FallingRocket({14, 26}, 0.55));
  Append(scene, TargetRing({22, 68}, 30));
  return scene;
}

// Elements are drawn in list order, so whatever is appended later covers what came before.
std::vector<Element> IconScene(int skill) {
  switch (skill) {
    case 1: {
      std::vector<Element> scene{
          Path(Star({50, 42}, 10, 38, 20, 8), Filled(Hex("#ffd860"), 0.85)),
      };
      Append(scene, Transformed(Resized(Charge(1), 1.05), Affine::Translate(50, 66)));
      return scene;
    }
    case 2: {
      std::vector<Element> scene = FrostRing({50, 50}, 36);
      Append(scene, Transformed(IceCrystal(26, Hex("#e8f8ff")), Affine::Translate(50, 50)));
      return scene;
    }
    default: {
      // The icon arranges the strike anew instead of shrinking StrikeScene. At 0.33 the plane is
      // about 86 px wide and spans 7 to 93, within the tile.
      std::vector<Element> scene = TargetRing({66, 84}, 22);
      Append(scene, FallingRocket({76, 64}, 0.4));
      Append(scene, Transformed(Resized(PlaneShapes(), 0.33), Affine::Translate(50, 26)));
      return scene;
    }
  }
}

// The steel frame of a skill card, with a rivet in each corner.
std::vector<Element> SteelFrame() {
  const Colour steel = Hex("#7c8ea2");
  std::vector<Element> frame{
      Rect(2, 2, kCardWidth - 4, kCardHeight - 4, 20,
           Outlined(VerticalShade(steel, 0, kCardHeight))),
      Rect(7, 7, kCardWidth - 14, kCardHeight - 14, 15, Stroked(Hex("#d8e4f0"), 2, 0.8))};
  // The rivets are placed for a 200 x 260 card, 8 px in from each side; they don't follow
  // kCardWidth and kCardHeight.
  for (const Vec2 rivet : {Vec2{8, 8}, Vec2{192, 8}, Vec2{8, 252}, Vec2{192, 252}}) {
    frame.push_back(Circle(rivet, 4, Outlined(Hex("#c8d4e0"), 2)));
  }
  return frame;
}

std::vector<Element> CardScene(int skill) {
  switch (skill) {
    case 1: {
      std::vector<Element> scene{
          Path(Star({100, 118}, 12, 70, 36, 4), Filled(Hex("#ffd860"), 0.6)),
          Ellipse({100, 182}, 74, 26, Stroked(Hex("#ff4a2a"), 5, 0.55)),
      };
      Append(scene, Transformed(Resized(Charge(1), 1.9), Affine::Translate(100, 176)));
      return scene;
    }
    case 2: {
      std::vector<Element> scene = FrostRing({100, 126}, 70);
      Append(scene, Transformed(IceCrystal(52, Hex("#e8f8ff")), Affine::Translate(100, 126)));
      // The flakes stay clear of the ring, whose ink ends 73.5 from its centre. The nearest, at
      // {156, 64}, is 83.5 away with a radius of 9.
      for (const Vec2 flake : {Vec2{44, 58}, Vec2{156, 64}, Vec2{52, 200}, Vec2{150, 196}}) {
        Append(scene, Transformed(IceCrystal(9, kIce), Affine::Translate(flake)));
      }
      return scene;
    }
    default:
      return Transformed(Resized(StrikeScene(), 1.05), Affine::Translate(100, 118));
  }
}

}  // namespace

Document SkillIcon(int skill) {
  Document icon(100, 100);
  icon.Add(IconBackdrop(SkillColour(skill)));
  icon.Add(IconScene(skill));
  return icon;
}

// The frame is a filled panel, not just a border, so it must be added first or it would cover the
// backdrop and the scene.
Document SkillCard(int skill) {
  Document card(kCardWidth, kCardHeight);
  card.Add(SteelFrame());
  card.Add(Backdrop(SkillColour(skill)));
  card.Add(CardScene(skill));
  return card;
}

Document LockedSkillIcon() {
  Document icon(100, 100);
  icon.Add(IconBackdrop(Hex("#3a3050")));
  icon.Add(Path(Star({50, 50}, 10, 40, 22, 8), Filled(Hex("#1e1626"), 0.8)));
  icon.Add(Padlock({50, 44}, 1.0));
  return icon;
}

Document FreezeArea() {
  Document area(200, 200);
  const Vec2 c{100, 100};
  // The disc is translucent, from 0.18 at the middle to 0.5 at the edge, so the ground shows
  // through it.
  area.Add(
      Circle(c, 96,
             Filled(RadialGradient{
                 c, 96, {{0, Hex("#eefaff"), 0.18}, {0.7, kIce, 0.3}, {1, Hex("#4aa0e8"), 0.5}}})));
  area.Add(Circle(c, 86, Stroked(kWhite, 2, 0.45)));
  area.Add(FrostRing(c, 95));
  // Six crystals stand 60 degrees apart, turned by 0.3 rad. They reach 67 from the centre, short
  // of the longest teeth, which come in to about 80.
  for (int i = 0; i < 6; ++i) {
    const double a = std::numbers::pi / 3 * i + 0.3;
    const Vec2 at = c + Vec2{std::cos(a) * 58, std::sin(a) * 58};
    area.Add(Transformed(IceCrystal(9, Hex("#e8f8ff")), Affine::Translate(at)));
  }
  area.Add(Transformed(IceCrystal(22, Hex("#e8f8ff")), Affine::Translate(c)));
  return area;
}

Document StrikeMarker() {
  Document marker(kMarkerWidth, kMarkerHeight);
  const double mid = kMarkerHeight / 2;
  const double right = kMarkerWidth - 8;
  // Ink 2 px wider on each side goes under the red. A path with several strokes gets all its ink
  // before any red, so no stroke's outline cuts across another.
  const auto inked = [&marker](const PathData& path, double width) {
    marker.Add(Path(path, Stroked(kInk, width + 4)));
    marker.Add(Path(path, Stroked(kMarkerRed, width)));
  };
  marker.Add(Rect(8, mid - 20, kMarkerWidth - 16, 40, 10, Filled(kMarkerRed, 0.2)));
  // The zone's two ends, dashes along its edges and arrows the way the plane flies.
  inked(Polyline({{26, 12}, {8, 12}, {8, 88}, {26, 88}}, false), 5);
  inked(Polyline({{right - 18, 12}, {right, 12}, {right, 88}, {right - 18, 88}}, false), 5);
  PathData dashes;
  // Dashes start at 40, 66, 92 and so on to 352. Those with their middle within 50 px of the
  // centre are skipped, here x = 144 to 222, which keeps them off the reticle's ticks.
  for (double x = 40; x + 14 < right - 24; x += 26) {
    if (std::abs(x + 7 - kMarkerWidth / 2) < 50) continue;
    dashes.MoveTo({x, mid - 20}).LineTo({x + 14, mid - 20});
    dashes.MoveTo({x, mid + 20}).LineTo({x + 14, mid + 20});
  }
  inked(dashes, 3);
  for (const double x : {74.0, 110.0, 278.0, 314.0}) {
    inked(Polyline({{x, mid - 11}, {x + 11, mid}, {x, mid + 11}}, false), 4);
  }
  // The reticle on the chosen point.
  const Vec2 c{kMarkerWidth / 2, mid};
  marker.Add(Circle(c, 30, Stroked(kInk, 9)));
  marker.Add(Circle(c, 30, Stroked(kMarkerRed, 5)));
  // The ticks run from 18 to 44 px out and so cross the ring at 30.
  PathData ticks;
  for (const Vec2 direction : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    ticks.MoveTo(c + direction * 18).LineTo(c + direction * 44);
  }
  inked(ticks, 4);
  marker.Add(Circle(c, 5, Outlined(kMarkerRed, 3)));
  return marker;
}

Document Airplane() {
  Document plane(260, 120);
  plane.Add(Transformed(PlaneShapes(), Affine::Translate(130, 60)));
  return plane;
}

void AddSkillPictures(std::vector<Picture>& pictures) {
  const std::string folder = "Textures/Skills/";
  for (int skill = 1; skill <= 3; ++skill) {
    const std::string name = "Skill_0" + std::to_string(skill);
    // The lambda copies `skill`, because the picture may be drawn after the loop has ended, when a
    // reference to the counter would dangle.
    pictures.push_back(
        {folder + name + "/" + name + "_Icon", [skill] { return SkillIcon(skill); }});
    pictures.push_back(
        {folder + name + "/" + name + "_Card", [skill] { return SkillCard(skill); }});
  }
  pictures.push_back({folder + "skill_locked", LockedSkillIcon});
  AddSequence(pictures, folder + "Skill_01/SkillAnimation", kChargeFrames, ChargeFrame);
  AddSequence(pictures, folder + "Skill_03/SkillAnimation", kRocketFrames, RocketFrame);
  pictures.push_back({folder + "Skill_02/FreezeArea", FreezeArea});
  pictures.push_back({folder + "Skill_03/Marker", StrikeMarker});
  pictures.push_back({folder + "Skill_03/Airplane", Airplane});
}

}  // namespace lanehold::art
