#pragma once

#include <functional>
#include <vector>

#include "art/Rig.h"
#include "art/Svg.h"

// A character as parts hung on the skeleton's bones, drawn back to front.
namespace lanehold::art {

// Walk and Attack are the zombies', Shoot and Reload the player's units'.
enum class Animation { Idle, Walk, Attack, Dead, Shoot, Reload };

// What a part may vary by: the animation, the frame within it and the pose's prop state.
struct Moment {
  Animation animation = Animation::Idle;
  int frame = 0;
  int prop = 0;
};

// Drawing order of the parts, back to front; parts of one layer keep their order.
namespace layer {
inline constexpr int kBehind = 0;    // carried on the back
inline constexpr int kBackArm = 10;  // the far arm, in the body's shadow
inline constexpr int kBackLeg = 20;
inline constexpr int kFrontLeg = 30;
inline constexpr int kBody = 40;
inline constexpr int kOnBody = 45;  // vests, straps, belts
inline constexpr int kHead = 50;
inline constexpr int kOnHead = 55;  // hats, helmets, flames
inline constexpr int kHeld = 58;    // in the near hand, behind its fingers
inline constexpr int kFrontArm = 60;
inline constexpr int kFront = 70;  // in front of everything
}  // namespace layer

// Draws a part in its bone's own coordinates.
using PartDrawing = std::function<std::vector<Element>(const Moment&)>;

struct Part {
  Bone bone;
  int layer;
  PartDrawing draw;
};

struct Figure {
  Build build;
  double scale = 1;
  std::vector<Part> parts;

  void Add(Bone bone, int layer, PartDrawing draw) {
    parts.push_back({bone, layer, std::move(draw)});
  }
};

// The figure in one pose, on a canvas where the hips stand at x = hipX and the ground is the
// line y = ground.
std::vector<Element> Render(const Figure& figure, const Pose& pose, const Moment& moment,
                            double hipX, double ground);

}  // namespace lanehold::art
