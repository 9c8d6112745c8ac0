// The bomber's blast: a burst of fire with a shock ring and sparks that flickers while it lasts.
#include <cmath>
#include <numbers>

#include "art/Effects.h"
#include "art/Shapes.h"

namespace lanehold::art {
namespace {

const Vec2 kCentre{120, 122};

// The ring of pressure running out from the burst; it starts again every loop.
std::vector<Element> ShockRing(int frame) {
  const double age = (frame + 0.5) / kBlastFrames;
  const double radius = 70 + age * 40;
  const double fade = 1.0 - age * 0.8;
  return {Ellipse(kCentre, radius, radius * 0.8, Stroked(kInk, 9, fade * 0.45)),
          Ellipse(kCentre, radius, radius * 0.8, Stroked(Hex("#fff2b8"), 5, fade))};
}

// Spiky flames round a hot heart; the spikes turn and swell a little from frame to frame.
std::vector<Element> Burst(int frame) {
  const double turn = frame * 11.0;
  const double swell = 1.0 + 0.06 * ((frame % 2 == 0) ? 1 : -1);
  return {
      Circle(kCentre, 96, Filled(Glow(kCentre, 96, Hex("#ffb040"), 0.75))),
      Path(Star(kCentre, 12, 84 * swell, 50, turn), Outlined(Hex("#e4441c"))),
      Path(Star(kCentre, 9, 62 * swell, 38, turn + 20), Filled(Hex("#ff9a2a"))),
      Path(Star(kCentre, 7, 40, 26, -turn), Filled(Hex("#ffd84a"))),
      Circle(kCentre, 18, Filled(Glow(kCentre, 18, Hex("#fffbe8"), 1))),
  };
}

std::vector<Element> Sparks(int frame) {
  std::vector<Element> sparks;
  for (int i = 0; i < 8; ++i) {
    const double angle = (i * 45.0 + frame * 17.0) * std::numbers::pi / 180.0;
    const double distance = 78 + ((i + frame) % 3) * 12;
    const Vec2 at = kCentre + Vec2{std::cos(angle) * distance, std::sin(angle) * distance * 0.85};
    sparks.push_back(Path(Star(at, 4, 7, 2.5, i * 20.0), Filled(Hex("#fff4a0"))));
  }
  return sparks;
}

}  // namespace

Document BomberBlast(int frame) {
  Document blast(240, 240);
  blast.Add(ShockRing(frame));
  blast.Add(Burst(frame));
  blast.Add(Sparks(frame));
  return blast;
}

}  // namespace lanehold::art
