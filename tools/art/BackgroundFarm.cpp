// bg_stage_1: a farm field by day, a barn on the hill, a stake fence at the left edge.
#include "art/Backgrounds.h"
#include "art/Shapes.h"

namespace lanehold::art {

namespace {

const Colour kTimber = Hex("#b47a44");

// The glow comes first so that the outlined disc lies on top of it.
std::vector<Element> Sun() {
  const Vec2 c{1120, 72};
  return {Circle(c, 110, Filled(Glow(c, 110, Hex("#fff6c0"), 0.7))),
          Circle(c, 40, Outlined(Shading(Hex("#ffe27a"), c - Vec2{40, 40}, c + Vec2{40, 40}), 3))};
}

// The rail fence along the far edge of the field.
std::vector<Element> FarFence() {
  std::vector<Element> fence;
  // The posts are 20 high from here, so they end 2 below kGroundTop; the rails cross them 4 and 11
  // below their tops.
  const double top = kGroundTop - 18;
  fence.push_back(
      Path(Polyline({{0, top + 4}, {kBackdropWidth, top + 4}}, false), Stroked(Hex("#8a5a34"), 3)));
  fence.push_back(Path(Polyline({{0, top + 11}, {kBackdropWidth, top + 11}}, false),
                       Stroked(Hex("#8a5a34"), 3)));
  for (double x = 90; x < kBackdropWidth; x += 46) {
    fence.push_back(Rect(x, top, 5, 20, 1, Filled(Hex("#6a4226"))));
  }
  return fence;
}

std::vector<Element> Flowers(Scatter& scatter, int count) {
  std::vector<Element> flowers;
  for (int i = 0; i < count; ++i) {
    // Braces evaluate from left to right, so x is drawn from the scatter before y. The left limit
    // keeps the flowers clear of the barricade.
    const Vec2 at{scatter.Between(kBarricadeWidth + 30, kBackdropWidth - 10),
                  scatter.Between(kGroundTop + 24, kBackdropHeight - 6)};
    const Colour petal =
        i % 3 == 0 ? Hex("#fff6e0") : (i % 3 == 1 ? Hex("#ffd84a") : Hex("#f0a0c0"));
    flowers.push_back(Circle(at, 2.6, Filled(petal, 0.7)));
  }
  return flowers;
}

// One pointed stake of the fence; the lower (nearer) ones overlap the ones above.
std::vector<Element> Stake(Vec2 base) {
  // Offsets are from the middle of the stake's foot, and negative y goes up: the point is 80 above
  // the base.
  const auto at = [base](double x, double y) { return base + Vec2{x, y}; };
  return {Polygon({at(-14, 0), at(-14, -62), at(0, -80), at(14, -62), at(14, 0)},
                  Outlined(Shading(kTimber, at(-14, 0), at(14, 0), 0.25, 0.35))),
          Path(Polyline({at(-5, -60), at(-5, -12)}, false), Stroked(Shade(kTimber, -0.4), 2)),
          Circle(at(6, -40), 1.8, Filled(Shade(kTimber, -0.5)))};
}

}  // namespace

// `base` is the lower left corner of the wall, which is 72 wide and 62 high at the gable. Later
// shapes cover earlier ones, so the wall hides the edge of the silo at 70. The roof line is
// stroked twice, 7 wide in ink and 3 in colour, which leaves an ink edge of 2 on each side.
std::vector<Element> Barn(Vec2 base) {
  const Colour red = Hex("#c8463a");
  const Colour trim = Hex("#f6ecd8");
  const auto at = [base](double x, double y) { return base + Vec2{x, y}; };
  std::vector<Element> barn{
      // The silo behind, then the barn's wall, roof and doors.
      Rect(base.x + 70, base.y - 78, 26, 78, 3,
           Outlined(Shading(Hex("#b8bcc8"), at(70, 0), at(96, 0)), 3)),
      Path(Polyline({at(70, -78), at(83, -92), at(96, -78)}, true), Outlined(Hex("#8a5a4a"), 3)),
      Polygon({at(0, 0), at(0, -40), at(36, -62), at(72, -40), at(72, 0)},
              Outlined(Shading(red, at(0, -60), at(72, 0)), 3)),
      Path(Polyline({at(-5, -38), at(36, -65), at(77, -38)}, false), Stroked(kInk, 7)),
      Path(Polyline({at(-5, -38), at(36, -65), at(77, -38)}, false), Stroked(Hex("#5a4a4a"), 3)),
      Rect(base.x + 22, base.y - 30, 28, 30, 0, Outlined(Shade(red, -0.25), 2.5)),
      Path(Polyline({at(22, -30), at(50, 0)}, false), Stroked(trim, 2.5)),
      Path(Polyline({at(50, -30), at(22, 0)}, false), Stroked(trim, 2.5)),
      Rect(base.x + 29, base.y - 50, 14, 10, 0, Outlined(Hex("#4a2a20"), 2)),
  };
  return barn;
}

// `base` is the middle of the trunk's foot. `size` scales the shapes but not the outline widths,
// so small trees keep equally bold lines.
std::vector<Element> Tree(Vec2 base, double size) {
  const Colour leaves = Hex("#5a9a4a");
  const Vec2 crown = base + Vec2{0, -34 * size};
  return {Rect(base.x - 4 * size, base.y - 22 * size, 8 * size, 22 * size, 2,
               Outlined(Hex("#7a5030"), 2.5)),
          Path(Puffy(crown, 24 * size, 20 * size, 7, 10),
               Outlined(Shading(leaves, crown - Vec2{24 * size, 20 * size},
                                crown + Vec2{24 * size, 20 * size}),
                        3))};
}

std::vector<Element> StakeFence() {
  std::vector<Element> fence;
  // The loop goes 80 past the bottom because a stake is 80 high: one whose foot is below the
  // picture can still show its point.
  for (double y = kGroundTop + 6; y < kBackdropHeight + 80; y += 46) {
    // y grows by 46 a step, so the quotient grows by 1 and x alternates between 26 and 32. For
    // example, y 230 gives 5, odd, so 32; y 276 gives 6, so 26.
    Append(fence, Stake({26 + (static_cast<int>(y) / 46 % 2) * 6.0, y}));
    // The rope that ties each stake to the next.
    fence.push_back(
        Path(Polyline({{12, y - 48}, {46, y - 40}}, false), Stroked(Hex("#d8c088"), 3)));
  }
  return fence;
}

// A wind pump: a lattice tower with a wheel of blades and a tail vane.
std::vector<Element> WindPump(Vec2 base) {
  // Both legs meet at the hub, 78 above the base. As with the barn's roof, a wide ink stroke under
  // a thinner metal one makes the outline.
  const Colour metal = Hex("#8a8f9a");
  const Vec2 hub = base + Vec2{0, -78};
  std::vector<Element> pump{
      Path(Polyline({base + Vec2{-14, 0}, hub, base + Vec2{14, 0}}, false), Stroked(kInk, 6)),
      Path(Polyline({base + Vec2{-14, 0}, hub, base + Vec2{14, 0}}, false), Stroked(metal, 2.5)),
      Path(Polyline({base + Vec2{-10, -26}, base + Vec2{10, -26}}, false), Stroked(metal, 2)),
      Path(Polyline({base + Vec2{-6, -50}, base + Vec2{6, -50}}, false), Stroked(metal, 2)),
      Polygon({hub + Vec2{2, -3}, hub + Vec2{30, -10}, hub + Vec2{30, 6}, hub + Vec2{2, 3}},
              Outlined(Hex("#c8463a"), 2.5)),
  };
  for (int i = 0; i < 12; ++i) {
    // The blade is laid out around the origin, pointing up, so that it can be turned before it is
    // placed.
    Element blade =
        Polygon({{-1.5, -4}, {-4, -24}, {4, -24}, {1.5, -4}}, Outlined(Hex("#d8dce4"), 1.5));
    // Twelve steps of 30 degrees close the circle, and the 8 tilts the whole wheel. The turn
    // applies first, then the move; the other way round, the blades would swing about the
    // picture's origin instead of the hub.
    blade.transform = Affine::Translate(hub) * Affine::Rotate(30.0 * i + 8);
    pump.push_back(blade);
  }
  // Added last, the disc of radius 4 covers the inner ends of the blades, which start 4 from the
  // centre.
  pump.push_back(Circle(hub, 4, Outlined(metal, 2)));
  return pump;
}

// Layers are added from back to front, so their order decides what hides what. One scatter passes
// through all the random layers in turn: adding, removing or moving one, or changing how much it
// draws, also changes the random layers after it.
Document FarmBackdrop() {
  Document farm(kBackdropWidth, kBackdropHeight);
  Scatter scatter(101);
  farm.Add(SkyBand(Hex("#6cbcec"), Hex("#d8f2fa")));
  farm.Add(Sun());
  farm.Add(HazeClouds(scatter, 5, Hex("#ffffff"), 0.45));
  farm.Add(Ridge(scatter, 126, 16, kGroundTop + 10, Hex("#b4d8c4")));
  farm.Add(Ridge(scatter, 156, 18, kGroundTop + 10, Hex("#a6d088")));
  farm.Add(WindPump({470, 196}));
  farm.Add(Barn({900, 190}));
  struct Planted {
    Vec2 base;
    double size;
  };
  for (const Planted& tree : {Planted{{230, 200}, 1.0}, Planted{{290, 202}, 0.8},
                              Planted{{640, 204}, 1.0}, Planted{{1190, 204}, 1.1}}) {
    farm.Add(Tree(tree.base, tree.size));
  }
  // This ridge comes after the pump, barn and trees, so it covers their feet where it rises above
  // them.
  farm.Add(Ridge(scatter, 196, 10, kGroundTop + 10, Hex("#84bc60")));
  farm.Add(GroundBand(Hex("#7cb04a"), Hex("#98c862"), Hex("#4a7a28")));
  farm.Add(Patches(scatter, 9, Hex("#a08050")));
  farm.Add(FarFence());
  farm.Add(GrassTufts(scatter, 90, Hex("#4e8a2e")));
  farm.Add(Pebbles(scatter, 30, Hex("#8a7a5a")));
  farm.Add(Flowers(scatter, 40));
  // The fence follows the ground, grass and flowers so that it stands in front of them; only the
  // vignette lies over it.
  farm.Add(StakeFence());
  farm.Add(Vignette(Hex("#1a2a10"), 0.25));
  return farm;
}

}  // namespace lanehold::art
