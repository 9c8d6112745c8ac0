#pragma once

#include <vector>

#include "art/Figure.h"
#include "art/Shapes.h"

// The body parts every zombie is made of, in its kind's colours: limbs, hands, shoes, a torso
// with its clothes and a head seen three-quarters from the left.
namespace lanehold::art {

struct Look {
  Colour skin;
  Colour top;     // shirt, jersey, vest
  Colour bottom;  // trousers or shorts
  Colour shoes;
  Colour hair;
  Colour eyes{0xf4, 0xf0, 0xc8};
  Colour pupils = kInk;
  Colour mouth{0x5a, 0x1e, 0x2a};
  double girth = 1;    // torso width
  double limb = 1;     // limb thickness
  double head = 1.15;  // head size
};

enum class Sleeves { Torn, Short, Long, Bare };
enum class Legwear { Trousers, Torn, Shorts };
enum class Top { TornShirt, Jersey, Plain, Bare };
enum class Hair { Tufts, Bald, Combed };
enum class Feet { Shoes, Sneakers, Bare };

// The far limb of a pair is drawn in the body's shadow.
Colour Far(Colour colour);

void AddArms(Figure& figure, const Look& look, Sleeves sleeves);
void AddLegs(Figure& figure, const Look& look, Legwear legwear, Feet feet);
void AddTorso(Figure& figure, const Look& look, Top top);
void AddHead(Figure& figure, const Look& look, Hair hair);

}  // namespace lanehold::art
