#pragma once

#include <vector>

#include "art/Figure.h"
#include "art/Shapes.h"

// The body every unit is made of, in its kind's colours, drawn facing right: limbs with fists,
// boots, a jacket with a belt, and a round head seen three-quarters from the right.
namespace lanehold::art {

struct Outfit {
  Colour skin;
  Colour hair;
  Colour jacket;
  Colour trousers;
  Colour boots;
  Colour hands;  // the skin, or gloves
  Colour belt{0x5a, 0x3a, 0x22};
  Colour eyes{0x3a, 0x26, 0x1a};
  double girth = 1;
  double limb = 1;
  double head = 0.95;
};

enum class Cuffs { Long, Rolled };
enum class Hairdo { Short, Wild, Shaved };
enum class Whiskers { None, Moustache, Beard };

void AddUnitArms(Figure& figure, const Outfit& outfit, Cuffs cuffs);
void AddUnitLegs(Figure& figure, const Outfit& outfit);
void AddUnitTorso(Figure& figure, const Outfit& outfit);
void AddUnitHead(Figure& figure, const Outfit& outfit, Hairdo hair, Whiskers whiskers);
// The whole body in its usual order: arms, legs, torso, head.
void AddUnitBody(Figure& figure, const Outfit& outfit, Cuffs cuffs, Hairdo hair, Whiskers whiskers);

// The outermost points of something worn on a bone (drawn coordinates), so a fallen unit lies
// on it rather than through it.
void AddWorn(Figure& figure, Bone bone, const std::vector<Vec2>& outline);
// A hat in head coordinates (the skull's crown near (0, -33), its brow at (16, -24), its back
// at (-15, -15)), drawn `outfit.head` times that size; `brim` lists its outermost points, so a
// fallen unit lies on its hat rather than through it.
void AddHat(Figure& figure, const Outfit& outfit, const std::vector<Vec2>& brim, PartDrawing hat);

}  // namespace lanehold::art
