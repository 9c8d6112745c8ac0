// The ending's slides: the farm of the first stage at night, after the battle, and at dawn,
// with the player's units and the zombies posed as in battle, drawn larger.
#include "art/Ending.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/Backgrounds.h"
#include "art/Kinds.h"
#include "art/Shapes.h"
#include "art/UnitRig.h"

namespace lanehold::art {

namespace {

// Units and zombies are drawn this much larger than in battle; a row further up the field is
// drawn smaller by kDistance for every 100 px.
constexpr double kUnitScale = 1.45;
constexpr double kZombieScale = 0.95;
constexpr double kDistance = 0.06;
// Feet on this row are drawn at full size, and feet lower down the picture would come out larger
// than that. The lowest figures placed here stand at y 595.
constexpr double kNearRow = 600;

// The size falls off linearly with the distance above kNearRow: feet at y 300 give 1 - 0.06 * 300
// / 100 = 0.82, and feet at y 600 give 1.
double Perspective(double feetY) {
  return 1 - kDistance * (kNearRow - feetY) / 100;
}

// Looks the kind up by id and returns a reference into `units`, so the vector must outlive the
// result; the slides keep it in a named local for that reason. An unknown id throws instead of
// leaving a gap in the picture.
const UnitKind& Unit(const std::vector<UnitKind>& units, const std::string& id) {
  for (const UnitKind& kind : units) {
    if (kind.id == id) return kind;
  }
  throw std::logic_error("no unit kind " + id);
}

// Same contract as Unit: the result lives inside `zombies`, and an id that is not there throws.
const Kind& Zombie(const std::vector<Kind>& zombies, const std::string& id) {
  for (const Kind& kind : zombies) {
    if (kind.id == id) return kind;
  }
  throw std::logic_error("no zombie kind " + id);
}

// A soft shadow on the ground under a figure whose feet are at `feet`.
Element Shadow(Vec2 feet, double width) {
  return SoftOval(feet + Vec2{0, 2}, width, width * 0.22, kInk, 0.35);
}

// A unit in one frame of its animation, its hips over `feet`.
std::vector<Element> PlacedUnit(const UnitKind& kind, UnitState state, int frame, Vec2 feet,
                                bool upgraded = false) {
  // Feet at y 330 give 1.45 * 0.838, about 1.22 times the battle size.
  const double scale = kUnitScale * Perspective(feet.y);
  // `frame` must be a valid index into the poses of `state`; it is used as it comes.
  const Pose& pose = kind.poses.For(state)[static_cast<std::size_t>(frame)];
  // The shadow goes in first so that the figure is painted over it. It is placed directly in
  // picture coordinates, outside the transform below, so its width has to be multiplied by the
  // scale here.
  std::vector<Element> unit{Shadow(feet, 38 * scale)};
  // RenderUnit's figure has its hips at kUnitHipX and its ground at kUnitGround. Scaling moves
  // that point to (kUnitHipX * scale, kUnitGround * scale), so the translation subtracts the same
  // amounts to land it on `feet`.
  Append(unit,
         Transformed(RenderUnit(upgraded ? kind.upgrade : kind.normal, pose,
                                {AnimationOf(state), frame, pose.prop}),
                     Affine::Translate(feet.x - kUnitHipX * scale, feet.y - kUnitGround * scale) *
                         Affine::Scale(scale)));
  return unit;
}

// A zombie in one frame of its animation, its hips over `feet`.
std::vector<Element> PlacedZombie(const Kind& kind, Animation animation, int frame, Vec2 feet) {
  const double scale = kZombieScale * Perspective(feet.y);
  const Pose& pose = kind.poses.For(animation)[static_cast<std::size_t>(frame)];
  // A dead zombie gets a wider shadow, 70 against 40 before scaling.
  std::vector<Element> zombie{Shadow(feet, (animation == Animation::Dead ? 70 : 40) * scale)};
  // Rendering with hips and ground at 0, 0 puts the origin between the feet, so scaling leaves
  // that point alone and a plain translation is enough, unlike in PlacedUnit.
  Append(zombie, Transformed(Render(kind.figure, pose, {animation, frame, pose.prop}, 0, 0),
                             Affine::Translate(feet) * Affine::Scale(scale)));
  return zombie;
}

// The whole picture under a wash of one colour (night, morning light).
Element Wash(Colour colour, double opacity) {
  // What it tints depends on when it is added: elements already in the picture take the colour,
  // later ones keep their own.
  return Rect(0, 0, kBackdropWidth, kBackdropHeight, 0, Filled(colour, opacity));
}

std::vector<Element> NightStars(Scatter& scatter, int count) {
  std::vector<Element> stars;
  for (int i = 0; i < count; ++i) {
    // The margins keep star centres 10 px from the sides and at least 60 px above the ground line.
    // Braces evaluate left to right, so x is drawn from the scatter before y.
    const Vec2 at{scatter.Between(10, kBackdropWidth - 10), scatter.Between(8, kGroundTop - 60)};
    const double radius = scatter.Between(1, 2.4);
    const double opacity = scatter.Between(0.45, 0.95);
    stars.push_back(Circle(at, radius, Filled(Hex("#fff6e0"), opacity)));
  }
  return stars;
}

std::vector<Element> Moon(Vec2 centre, double radius) {
  const Colour face = Hex("#f4f0d8");
  // The halo comes first so that the disc covers its middle. The dark spots are offset and sized
  // as fractions of the radius, so the face keeps its look at any size.
  return {Circle(centre, radius * 3.6, Filled(Glow(centre, radius * 3.6, Hex("#c8d8ff"), 0.45))),
          Circle(centre, radius,
                 Outlined(Shading(face, centre - Vec2{radius, radius},
                                  centre + Vec2{radius, radius}, 0.1, 0.2),
                          3)),
          Circle(centre + Vec2{-radius * 0.3, -radius * 0.25}, radius * 0.22,
                 Filled(Shade(face, -0.2), 0.8)),
          Circle(centre + Vec2{radius * 0.35, radius * 0.2}, radius * 0.16,
                 Filled(Shade(face, -0.2), 0.8)),
          Circle(centre + Vec2{-radius * 0.1, radius * 0.45}, radius * 0.1,
                 Filled(Shade(face, -0.2), 0.8))};
}

// The farm on its hill: the same buildings as the first stage.
std::vector<Element> FarmBuildings(Vec2 barn, Vec2 pump) {
  // The pump, the barn and the trees are painted in that order, so a later one covers an earlier
  // one where they meet. The trees stay put whatever `barn` and `pump` are.
  std::vector<Element> farm = WindPump(pump);
  Append(farm, Barn(barn));
  for (const Vec2 tree : {Vec2{230, 200}, Vec2{640, 204}, Vec2{1190, 204}}) {
    Append(farm, Tree(tree, 1.0));
  }
  Append(farm, Tree({292, 202}, 0.8));
  return farm;
}

// The colours of the first stage's field, by night or by day.
struct FieldColours {
  // kNight and Dawn's `morning` fill these fields by position. They share one type, so a changed
  // order here compiles silently and swaps colours unless both lists change too.
  Colour farRidge, midRidge, nearRidge, groundNear, groundFar, band, tufts;
};

// Paints back to front. The buildings go between the middle and near ridges, so the near ridge can
// hide their feet, and the fence comes last, over the ground and its grass.
void AddField(Document& picture, Scatter& scatter, const FieldColours& colours, Vec2 barn,
              Vec2 pump) {
  picture.Add(Ridge(scatter, 126, 16, kGroundTop + 10, colours.farRidge));
  picture.Add(Ridge(scatter, 156, 18, kGroundTop + 10, colours.midRidge));
  picture.Add(FarmBuildings(barn, pump));
  picture.Add(Ridge(scatter, 196, 10, kGroundTop + 10, colours.nearRidge));
  picture.Add(GroundBand(colours.groundNear, colours.groundFar, colours.band));
  picture.Add(GrassTufts(scatter, 80, colours.tufts));
  picture.Add(StakeFence());
}

// Shared by both night slides; their skies and the strength of their washes set them apart.
const FieldColours kNight{Hex("#3a4a6a"), Hex("#34525a"), Hex("#2e4a44"), Hex("#34583a"),
                          Hex("#44684a"), Hex("#1a2a20"), Hex("#22402a")};

// A streak of fire from a defender's weapon towards the horde.
std::vector<Element> Tracer(Vec2 from, double length) {
  // The shot runs level to the right: from x 400 with length 60 its glowing tip is at x 460. The
  // wide faint stroke lies under the narrow bright one.
  const Vec2 to = from + Vec2{length, 0};
  return {Path(Polyline({from, to}, false), Stroked(Hex("#ffb040"), 7, 0.35)),
          Path(Polyline({from, to}, false), Stroked(Hex("#fff0a0"), 3, 0.95)),
          Circle(to, 14, Filled(Glow(to, 14, Hex("#ffe27a"), 0.9)))};
}

Document LastStand() {
  Document picture(kBackdropWidth, kBackdropHeight);
  // One scatter serves the haze, the field and then the stars, so a change to the draws of an
  // earlier step can move what is scattered after it.
  Scatter scatter(401);
  picture.Add(SkyBand(Hex("#141a3a"), Hex("#4a2e58")));
  picture.Add(HazeClouds(scatter, 4, Hex("#4a4a7a"), 0.5));
  AddField(picture, scatter, kNight, {900, 190}, {470, 196});
  // The wash darkens sky and farm only. Stars, moon, figures and shots are added afterwards and
  // stay bright.
  picture.Add(Wash(Hex("#101838"), 0.45));
  picture.Add(NightStars(scatter, 70));
  picture.Add(Moon({1060, 92}, 36));

  const auto zombies = AllKinds();
  struct Walking {
    const char* id;
    Vec2 feet;
    // The frames differ within each row so that the horde does not walk in step.
    int frame;
  };
  // The horde, back rows first so that nearer zombies overlap them.
  for (const Walking& walking :
       {Walking{"01", {1180, 290}, 0}, Walking{"04", {1010, 300}, 3}, Walking{"02", {840, 305}, 1},
        Walking{"07", {1230, 370}, 4}, Walking{"01", {700, 372}, 2}, Walking{"09", {960, 380}, 0},
        Walking{"05", {1100, 445}, 3}, Walking{"08", {800, 460}, 1}, Walking{"03", {620, 470}, 5},
        Walking{"06", {1210, 530}, 2}, Walking{"02", {980, 545}, 4},
        Walking{"01", {720, 565}, 0}}) {
    // List order is painting order, so a new zombie belongs where its feet's y fits. The first, at
    // y 290, is drawn at 0.95 * 0.814, about 0.77; the last, at y 565, at about 0.93.
    picture.Add(
        PlacedZombie(Zombie(zombies, walking.id), Animation::Walk, walking.frame, walking.feet));
  }

  const auto units = AllUnitKinds();
  struct Shooter {
    const char* id;
    Vec2 feet;
    bool upgraded;
  };
  for (const Shooter& shooter :
       {Shooter{"03", {140, 330}, false}, Shooter{"07", {300, 340}, true},
        Shooter{"05", {160, 455}, false}, Shooter{"01", {350, 460}, false},
        Shooter{"04", {130, 580}, true}, Shooter{"06", {310, 585}, false}}) {
    picture.Add(
        PlacedUnit(Unit(units, shooter.id), UnitState::Shoot, 1, shooter.feet, shooter.upgraded));
  }
  // Shots in flight at the heights of the weapons that fire them.
  for (const Vec2 from : {Vec2{400, 267}, Vec2{540, 267}, Vec2{460, 378}, Vec2{470, 516}}) {
    // These starting points are written by hand, not worked out from the shooters' feet, so moving
    // a defender means moving its shot as well.
    picture.Add(Tracer(from, 60));
  }
  // Added last so that it shades the figures along with the scenery.
  picture.Add(Vignette(Hex("#05060f"), 0.5));
  return picture;
}

// A burst of sparks high over the field.
std::vector<Element> Flare(Vec2 centre, double radius, Colour colour) {
  std::vector<Element> flare{
      Circle(centre, radius * 1.6, Filled(Glow(centre, radius * 1.6, colour, 0.55)))};
  for (int i = 0; i < 14; ++i) {
    // Fourteen rays stand about 25.7 degrees apart. The extra 7 degrees start them at 7, then
    // 32.7, and keep every ray off the exact horizontal and vertical.
    const double angle = (i * 360.0 / 14 + 7) * 3.14159265358979 / 180;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    // Rays start at 0.3 of the radius, leaving the middle to the glow: a radius of 58 gives rays
    // from 17.4 to 58 inside a halo of 92.8.
    const Vec2 from = centre + direction * (radius * 0.3);
    const Vec2 to = centre + direction * radius;
    flare.push_back(Path(Polyline({from, to}, false), Stroked(colour, 3.5, 0.9)));
    flare.push_back(Circle(to, 3.2, Filled(Shade(colour, 0.6))));
  }
  return flare;
}

Document Victory() {
  Document picture(kBackdropWidth, kBackdropHeight);
  Scatter scatter(402);
  picture.Add(SkyBand(Hex("#1e2a5a"), Hex("#6a4a78")));
  picture.Add(HazeClouds(scatter, 4, Hex("#5a5a8a"), 0.45));
  // Barn and pump stand where LastStand puts them, so both slides show the same place.
  AddField(picture, scatter, kNight, {900, 190}, {470, 196});
  picture.Add(Wash(Hex("#141c44"), 0.3));
  picture.Add(NightStars(scatter, 45));
  picture.Add(Moon({1150, 150}, 32));
  picture.Add(Flare({330, 92}, 58, Hex("#ffd84a")));
  picture.Add(Flare({640, 60}, 46, Hex("#ff7a6a")));
  picture.Add(Flare({860, 118}, 52, Hex("#7ae0d0")));

  const auto zombies = AllKinds();
  // The fallen hold the final pose of their death, which relies on the Dead sequence having at
  // least kMoveFrames poses.
  const int lastFrame = kMoveFrames - 1;
  struct Fallen {
    const char* id;
    Vec2 feet;
  };
  for (const Fallen& fallen :
       {Fallen{"02", {1090, 300}}, Fallen{"01", {760, 320}}, Fallen{"08", {1180, 400}},
        Fallen{"04", {900, 420}}, Fallen{"07", {640, 470}}, Fallen{"05", {1040, 520}},
        Fallen{"01", {820, 560}}, Fallen{"09", {1200, 590}}}) {
    picture.Add(PlacedZombie(Zombie(zombies, fallen.id), Animation::Dead, lastFrame, fallen.feet));
  }

  const auto units = AllUnitKinds();
  struct Standing {
    const char* id;
    Vec2 feet;
    int frame;
    bool upgraded;
  };
  for (const Standing& standing :
       {Standing{"02", {200, 360}, 0, false}, Standing{"08", {360, 370}, 2, true},
        Standing{"03", {480, 395}, 1, true}, Standing{"05", {150, 480}, 3, false},
        Standing{"01", {330, 500}, 1, true}, Standing{"06", {250, 590}, 0, false},
        Standing{"07", {430, 595}, 2, false}}) {
    // All units are painted over all the fallen, whatever their rows. The groups stay apart in x,
    // up to 480 against 640 and beyond; a unit set among the fallen would cover even nearer
    // zombies.
    picture.Add(PlacedUnit(Unit(units, standing.id), UnitState::Idle, standing.frame, standing.feet,
                           standing.upgraded));
  }
  picture.Add(Vignette(Hex("#05060f"), 0.4));
  return picture;
}

std::vector<Element> RisingSun(Vec2 centre, double radius) {
  return {Circle(centre, radius * 5.5, Filled(Glow(centre, radius * 5.5, Hex("#fff0b0"), 0.8))),
          Circle(centre, radius,
                 Outlined(Shading(Hex("#ffd860"), centre - Vec2{radius, radius},
                                  centre + Vec2{radius, radius}, 0.3, 0.1),
                          3))};
}

// Birds far off, each a flat "v" of two wing strokes.
std::vector<Element> FarBirds() {
  std::vector<Element> birds;
  for (const Vec2 at : {Vec2{430, 70}, Vec2{470, 92}, Vec2{515, 64}, Vec2{560, 100}}) {
    PathData wings;
    // `at` is the low point of the "v": a bird at (430, 70) has its wing tips at (418, 66) and
    // (442, 66), with both strokes bowed upwards.
    wings.MoveTo(at + Vec2{-12, -4}).QuadTo(at + Vec2{-5, -8}, at);
    wings.QuadTo(at + Vec2{5, -8}, at + Vec2{12, -4});
    birds.push_back(Path(wings, Stroked(Hex("#4a3a4a"), 3)));
  }
  return birds;
}

Document Dawn() {
  Document picture(kBackdropWidth, kBackdropHeight);
  Scatter scatter(403);
  picture.Add(SkyBand(Hex("#7aa0d8"), Hex("#ffc878")));
  // Unlike the moon, the sun is added before the haze and the field, so clouds and hills can pass
  // in front of it, and the later wash tints it.
  picture.Add(RisingSun({1010, 104}, 54));
  picture.Add(HazeClouds(scatter, 5, Hex("#ffd8c8"), 0.6));
  picture.Add(FarBirds());
  const FieldColours morning{Hex("#c8b8b0"), Hex("#a8c890"), Hex("#8cbc64"), Hex("#7cb04a"),
                             Hex("#a0c868"), Hex("#4a7a28"), Hex("#4e8a2e")};
  // The barn stands further left than at night, x 760 against 900, leaving more room beside the
  // sun at x 1010.
  AddField(picture, scatter, morning, {760, 192}, {420, 196});
  picture.Add(Wash(Hex("#ffa040"), 0.16));

  const auto units = AllUnitKinds();
  struct Resting {
    const char* id;
    Vec2 feet;
    int frame;
    bool upgraded;
  };
  // The defenders look out over the quiet field towards the sunrise.
  for (const Resting& resting :
       {Resting{"03", {300, 430}, 0, true}, Resting{"05", {470, 440}, 1, false},
        Resting{"07", {660, 430}, 2, true}, Resting{"02", {840, 445}, 3, false},
        Resting{"01", {220, 560}, 1, true}, Resting{"04", {410, 570}, 0, false},
        Resting{"06", {600, 565}, 3, true}, Resting{"08", {790, 575}, 2, false}}) {
    // Here only the rows are in order, far before near; within a row y goes up and down, with
    // neighbours at least 170 px apart.
    picture.Add(PlacedUnit(Unit(units, resting.id), UnitState::Idle, resting.frame, resting.feet,
                           resting.upgraded));
  }
  picture.Add(Vignette(Hex("#3a2010"), 0.25));
  return picture;
}

}  // namespace

// Builds the chosen slide afresh on each call. The cases must cover 0 to kEndingSlides - 1, so a
// new slide needs both a case here and a higher count.
Document EndingSlide(int slide) {
  switch (slide) {
    case 0:
      return LastStand();
    case 1:
      return Victory();
    case 2:
      return Dawn();
    default:
      // A number outside the cases, such as 3 or -1, throws instead of giving a blank picture.
      throw std::logic_error("no ending slide " + std::to_string(slide));
  }
}

}  // namespace lanehold::art
