// The skills' numbered frames: the blast charge waiting on its build position, then blowing up;
// the air strike's rocket falling, hitting and exploding.
#include <cmath>
#include <numbers>

#include "art/Shapes.h"
#include "art/Skills.h"

namespace lanehold::art {

namespace {

// The charge stands on this point; its blast is centred a little above.
const Vec2 kChargeBase{100, 114};
const Vec2 kChargeBlast{100, 100};
constexpr int kChargeBlastSteps = kChargeFrames - kChargeLoopFrames;

// The rocket's nose, where its blast goes off: the middle of its canvas.
const Vec2 kRocketNose{90, 120};
constexpr int kRocketImpactFrame = kRocketFallFrames;
constexpr int kRocketBlastSteps = kRocketFrames - kRocketImpactFrame - 1;
// It falls towards the lower right: 150 px across for every 700 or so down.
constexpr double kRocketTilt = -12;

// A red ripple spreading over the ground round the charge; `age` 0 .. 1.
Element WarningRipple(double age) {
  const double rx = 40 + 56 * age;
  return Ellipse(kChargeBase + Vec2{0, 6}, rx, rx * 0.38,
                 Stroked(Hex("#ff4a2a"), 5 - 2 * age, 0.8 * (1 - age)));
}

std::vector<Element> RocketAt(int flicker) {
  const Affine tilt = Affine::Rotate(kRocketTilt);
  const Vec2 nose = tilt.Apply({0, 38});
  return Transformed(Rocket(flicker), Affine::Translate(kRocketNose - nose) * tilt);
}

}  // namespace

Document ChargeFrame(int frame) {
  Document picture(200, 200);
  if (frame < kChargeLoopFrames) {
    // Two blinks of the lamp and two ripples a loop; the last frame runs into the first.
    const double phase = 2.0 * frame / kChargeLoopFrames;
    const double glow = std::pow(0.5 + 0.5 * std::cos(2 * std::numbers::pi * phase), 2);
    picture.Add(WarningRipple(std::fmod(phase, 1.0)));
    picture.Add(
        Transformed(Resized(Charge(glow), 1 + 0.05 * glow), Affine::Translate(kChargeBase)));
    return picture;
  }
  const int step = frame - kChargeLoopFrames;
  if (step == 0) picture.Add(Transformed(Charge(1), Affine::Translate(kChargeBase)));
  picture.Add(
      Transformed(BlastShapes(step, kChargeBlastSteps, 96), Affine::Translate(kChargeBlast)));
  return picture;
}

Document RocketFrame(int frame) {
  Document picture(180, 240);
  if (frame < kRocketFallFrames) {
    picture.Add(RocketAt(frame));
    return picture;
  }
  if (frame == kRocketImpactFrame) {
    picture.Add(RocketAt(0));
    picture.Add(Circle(kRocketNose, 34, Filled(Glow(kRocketNose, 34, Hex("#fff4b0")))));
    picture.Add(Path(Star(kRocketNose, 10, 26, 11, 0), Outlined(Hex("#fff0a0"), 3)));
    return picture;
  }
  picture.Add(Transformed(BlastShapes(frame - kRocketImpactFrame - 1, kRocketBlastSteps, 84),
                          Affine::Translate(kRocketNose)));
  return picture;
}

}  // namespace lanehold::art
