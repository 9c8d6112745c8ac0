// Unit 01, the Twin Gunner: two pistols, two quick shots.
#include <algorithm>

#include "art/UnitGear.h"
#include "art/UnitRig.h"

namespace lanehold::art {

namespace {

// Prop bits of the twin gunner.
constexpr int kNearFlash = 1;
constexpr int kFarFlash = 2;
constexpr int kMagsOut = 4;       // both empty magazines drop out of the grips
constexpr int kFarHolstered = 8;  // the far pistol is in its holster, the far hand free
constexpr int kFreshMag = 16;     // the far hand holds a full magazine
constexpr int kClick = 32;        // the magazine snaps home

// A pistol in its own coordinates: the fist round the grip at the origin, the muzzle ahead.
std::vector<Element> Pistol(bool golden, bool flash, bool magOut) {
  const Colour metal = golden ? kGold : kGunMetal;
  const Colour grip = golden ? Hex("#7a3a2a") : Hex("#6a4028");
  std::vector<Element> parts;
  if (magOut) {
    parts.push_back(Rect(-3.5, 11, 5, 8, 1, Outlined(Hex("#6a6e78"), 2)));
  }
  parts.push_back(Polygon({{-4, -5}, {3, -5}, {2, 9}, {-4.5, 8}}, Outlined(grip)));
  parts.push_back(Rect(-6, -11, 23, 7, 1.6, Metal(metal, {0, -11}, {0, -4})));
  parts.push_back(Rect(14, -9.5, 4, 4, 0.8, Filled(Shade(metal, -0.5))));
  parts.push_back(Path(Polyline({{-3, -8.5}, {12, -8.5}}, false), Stroked(Shade(metal, 0.5), 1.4)));
  PathData guard;
  guard.MoveTo({3, -4}).QuadTo({4, 1}, {9, -4});
  parts.push_back(Path(guard, Stroked(kInk, 2)));
  if (golden) Append(parts, Glint({10, -11}, 3.5));
  if (flash) Append(parts, MuzzleFlash({18, -7.5}, 7));
  return parts;
}

// Where a full magazine's middle sits once it is in the grip (pistol coordinates).
constexpr Vec2 kMagHome{-1, 12};

// A full magazine, the first cartridge shining at its top.
std::vector<Element> Magazine(bool click) {
  std::vector<Element> parts{
      Rect(-3.5, -7, 7, 12, 1.5, Outlined(Shading(Hex("#8a8e98"), {-3, 0}, {4, 0}), 2)),
      Rect(-2, -9, 4, 3, 1.2, Outlined(kBrass, 1.4))};
  if (click) parts.push_back(Path(Star({6, -6}, 6, 6.5, 2.4, 0), Outlined(Hex("#fff2a0"), 1.5)));
  return parts;
}

// The two empty magazines he dropped, lying at his feet while he reloads.
std::vector<Element> SpentMagazines() {
  std::vector<Element> parts;
  for (const auto& [x, turn] : {std::pair{80.0, 80.0}, {92.0, 100.0}}) {
    Element magazine = Rect(-3, -5, 6, 10, 1.2, Outlined(Hex("#6a6e78"), 2));
    magazine.transform = Affine::Translate(x, kUnitGround - 3.5) * Affine::Rotate(turn);
    parts.push_back(magazine);
  }
  return parts;
}

std::vector<Element> Holster(bool withPistol, bool golden) {
  std::vector<Element> parts;
  if (withPistol) {
    parts.push_back(Rect(-4, -8, 6, 8, 1.5, Outlined(golden ? Hex("#7a3a2a") : Hex("#6a4028"))));
  }
  parts.push_back(Path(SmoothClosed({{-6, -1}, {4, -1}, {3, 11}, {-1, 13}, {-5, 10}}),
                       Outlined(VerticalShade(Hex("#6a4a2e"), -1, 13))));
  return parts;
}

// A beret slumped to the back of the head; upgraded, a steel helmet with a red crest.
std::vector<Element> Beret() {
  const Colour wool = Hex("#7e2433");
  return {Path(SmoothClosed({{-16, -18},
                             {-17, -29},
                             {-6, -38},
                             {9, -37},
                             {19, -29},
                             {13, -27},
                             {2, -26},
                             {-9, -22}}),
               Outlined(Shading(wool, {-10, -38}, {16, -20}))),
          Circle({1, -37.5}, 2.2, Outlined(wool, 2)),
          Path(Star({11, -30}, 5, 3.6, 1.5, 0), Outlined(kGold, 1.4))};
}

std::vector<Element> CrestHelmet() {
  const Colour plume = Hex("#d8342a");
  // A plume standing up from the crown and sweeping back, with its bristles.
  PathData crest;
  crest.MoveTo({10, -33}).CurveTo({12, -46}, {-8, -52}, {-21, -40});
  crest.CurveTo({-12, -42}, {-6, -38}, {-4, -32}).Close();
  PathData dome;
  dome.MoveTo({-16, -14}).CurveTo({-18, -42}, {17, -44}, {18, -24}).LineTo({-13, -22});
  dome.LineTo({-11, -13}).Close();
  std::vector<Element> parts{
      Path(crest, Outlined(Shading(plume, {-20, -50}, {10, -32}))),
      Path(SmoothOpen({{6, -40}, {-3, -43}, {-13, -41}}), Stroked(Shade(plume, -0.35), 1.6)),
      Path(dome, Metal(kSteelPlate, {-14, -40}, {16, -16})),
      Path(Polyline({{-13.5, -23}, {17.5, -24.5}}, false), Stroked(kGold, 2.6)),
      Rect(-3, -38, 6, 5, 1.5, Outlined(kGold, 1.6))};
  Append(parts, Rivet({-13, -17}));
  return parts;
}

Outfit TwinGunnerOutfit() {
  return {.skin = Hex("#f0c090"),
          .hair = Hex("#4a2a1a"),
          .jacket = Hex("#d0443a"),
          .trousers = Hex("#4a3c3a"),
          .boots = Hex("#3a2a22"),
          .hands = Hex("#f0c090"),
          .girth = 1.1};
}

UnitSet TwinGunnerSet(bool upgraded) {
  const Outfit outfit = TwinGunnerOutfit();
  UnitSet set;
  set.figure.build = UnitBuild();
  Figure& figure = set.figure;
  AddUnitBody(figure, outfit, Cuffs::Rolled, Hairdo::Short, Whiskers::None);
  if (upgraded) AddArmour(figure, outfit);
  AddPart(figure, Bone::Hips, layer::kOnBody, [upgraded](const Moment& m) {
    return Transformed(Holster(HasProp(m, kFarHolstered), upgraded), Affine::Translate(-6, -2));
  });
  if (upgraded) {
    AddHat(figure, outfit, {{-21, -40}, {-3, -48}, {18, -22}, {-16, -14}},
           [](const Moment&) { return CrestHelmet(); });
  } else {
    AddHat(figure, outfit, {{-17, -29}, {-16, -18}, {9, -37}, {19, -29}},
           [](const Moment&) { return Beret(); });
  }
  AddPart(figure, Bone::FrontHand, layer::kHeld, [upgraded](const Moment& m) {
    if (m.animation == Animation::Dead) return std::vector<Element>{};
    return InFist(Pistol(upgraded, HasProp(m, kNearFlash), HasProp(m, kMagsOut)));
  });
  AddPart(figure, Bone::BackHand, layer::kBackArm - 1, [upgraded](const Moment& m) {
    if (m.animation == Animation::Dead || HasProp(m, kFreshMag) || HasProp(m, kFarHolstered)) {
      return std::vector<Element>{};
    }
    return InFist(Pistol(upgraded, HasProp(m, kFarFlash), HasProp(m, kMagsOut)));
  });
  // The fresh magazine shows in front of the body that hides the far hand.
  AddPart(figure, Bone::BackHand, layer::kFront, [](const Moment& m) {
    if (!HasProp(m, kFreshMag)) return std::vector<Element>{};
    return InFist(Magazine(HasProp(m, kClick)));
  });
  set.ground = [upgraded](const Moment& m) {
    if (m.animation == Animation::Reload && m.frame >= 1 && m.frame <= 4) return SpentMagazines();
    if (m.animation != Animation::Dead) return std::vector<Element>{};
    std::vector<Element> dropped =
        Dropped(Pistol(upgraded, false, false), m.frame, {124, kUnitGround - 10});
    Append(dropped, Dropped(Pistol(upgraded, false, false), std::max(0, m.frame - 1),
                            {140, kUnitGround - 10}));
    return dropped;
  };
  return set;
}

UnitPoses TwinGunnerPoses() {
  // The far pistol a little higher than the near one, so both show.
  const Limb nearAim{64, 22, 0};
  const Limb farAim{84, 14, 0};
  const Pose aim = Stance(Aimed(nearAim, 0), Aimed(farAim, 2), 2, 0);
  UnitPoses poses;
  poses.idle = Breathe(aim);
  // Near pistol, far pistol, each kicking up as it fires.
  poses.shoot = {Stance(Aimed({72, 22, 0}, 12), Aimed(farAim, 2), 0, -2, kNearFlash),
                 Stance(Aimed({68, 22, 0}, 5), Aimed(farAim, 2), 1, -1),
                 Stance(Aimed(nearAim, 0), Aimed({92, 14, 0}, 14), 0, -2, kFarFlash),
                 Stance(Aimed(nearAim, 0), Aimed({88, 14, 0}, 6), 1, -1), aim};
  // Both magazines drop, the far pistol goes to its holster, a fresh magazine goes into the
  // near pistol, the far pistol comes back out.
  poses.reload = {Stance(Aimed({40, 70, 0}, 70), Aimed({35, 75, 0}, 70), 0, -4, kMagsOut),
                  Stance(Aimed({40, 70, 0}, 45), {10, 10, 0}, 2, 4, kFarHolstered),
                  Stance({}, {}, 10, 8, kFarHolstered | kFreshMag),
                  Stance({}, {}, 10, 8, kFarHolstered | kFreshMag | kClick),
                  Stance(Aimed({55, 45, 0}, 30), {15, 20, 0}, 2, 2, kFarHolstered),
                  Stance(Aimed(nearAim, 4), Aimed({50, 40, 0}, 20), 2, 0)};
  // The near pistol held up in front of his chest, the far hand pushes the magazine up into
  // its grip: first just below it, then home.
  const Build build = UnitBuild();
  for (Pose* pose : {&poses.reload[2], &poses.reload[3]})
    HoldAt(build, *pose, kMagHome, {21, -7}, 30);
  GripWith(build, poses.reload[2], kMagHome + Vec2{0, 4});
  poses.dead = FallOnBack();
  return poses;
}

}  // namespace

UnitKind TwinGunner() {
  return {.id = "01",
          .normal = TwinGunnerSet(false),
          .upgrade = TwinGunnerSet(true),
          .poses = TwinGunnerPoses(),
          .backdrop = Hex("#e8845a"),
          .framing = {.cardScale = 1.6, .cardCentre = 79}};
}

}  // namespace lanehold::art
