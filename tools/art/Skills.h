#pragma once

#include <vector>

#include "art/Svg.h"

// The three skills' pictures: their icons and cards, the locked icon, the blast charge's and the
// air strike rocket's frame sequences, the frost ring's circle, the air strike's marker and its
// plane. Skill 1 is the Blast Charge, 2 the Frost Ring, 3 the Air Strike (the skill table's names).
namespace lanehold::art {

// The blast charge: frames 0 .. 19 are its waiting pulse (a loop), 20 .. 32 its blast.
inline constexpr int kChargeLoopFrames = 20;
inline constexpr int kChargeFrames = 33;
// The air strike's rocket: frames 0 .. 3 its fall (a loop), 4 the impact, 5 .. 16 its explosion.
inline constexpr int kRocketFallFrames = 4;
inline constexpr int kRocketFrames = 17;
// The strike zone's marker is 10 px wide per unit of the skill's Range at its base of 40.
inline constexpr double kMarkerWidth = 400;
inline constexpr double kMarkerHeight = 100;

Document SkillIcon(int skill);  // 100 x 100; skill 1, 2 or 3
Document SkillCard(int skill);  // 200 x 260: the skill's scene in a steel frame
Document LockedSkillIcon();     // 100 x 100

Document ChargeFrame(int frame);  // 200 x 200, the charge at the centre
Document RocketFrame(int frame);  // 180 x 240, the rocket's nose and its blast at the centre
Document FreezeArea();            // 200 x 200: the circle touches the canvas edges
Document StrikeMarker();          // kMarkerWidth x kMarkerHeight, the chosen point at the centre
Document Airplane();              // 260 x 120, flying to the right

// The skills' parts, drawn about the origin, shared by the frames, icons and cards.
// A mine 70 px across standing on the origin's line, its lamp lit by `glow` (0 .. 1).
std::vector<Element> Charge(double glow);
// A rocket 18 px thick, nose down to y = 38, its flame above the tail in one of four looks (a
// negative `flicker` draws it unlit).
std::vector<Element> Rocket(int flicker);
// The plane, 260 x 120 about its middle, nose to the right.
std::vector<Element> PlaneShapes();
// A six-armed ice crystal of the radius.
std::vector<Element> IceCrystal(double radius, Colour colour);
// Step `step` of a blast of `steps` steps reaching `radius`: a flash, a fireball thrown out with
// a shock ring and debris, then smoke that rises and thins out to nothing on the last step.
std::vector<Element> BlastShapes(int step, int steps, double radius);

}  // namespace lanehold::art
