// Zombie 01, the Shambler: the plain zombie in a torn shirt.
#include "art/Kinds.h"
#include "art/ZombieParts.h"

namespace lanehold::art {

// Builds a complete zombie from the shared parts alone: one Look carries the colours to four Add
// calls, which fill kind.figure in place, while Shamble supplies the poses and no extra pieces are
// hung on bones.
Kind Shambler() {
  const Look look{.skin = Hex("#8cc46a"),
                  .top = Hex("#6f94b8"),
                  .bottom = Hex("#6b4a3a"),
                  .shoes = Hex("#5a3a2a"),
                  .hair = Hex("#3e5a2a")};
  Kind kind{.id = "01", .figure = {}, .poses = Shamble(), .backdrop = Hex("#7fb6d8")};
  AddArms(kind.figure, look, Sleeves::Torn);
  AddLegs(kind.figure, look, Legwear::Torn, Feet::Shoes);
  AddTorso(kind.figure, look, Top::TornShirt);
  AddHead(kind.figure, look, Hair::Tufts);
  return kind;
}

}  // namespace lanehold::art
