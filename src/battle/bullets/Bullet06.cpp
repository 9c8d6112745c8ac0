// Bullet06, the Flamer's flame burst.
#include "battle/bullets/BulletController.h"

namespace lanehold {

// The flame burst: the plain bullet under a name of its own.
class Bullet06 : public BulletController {};

LANEHOLD_REGISTER_COMPONENT(Bullet06);

}  // namespace lanehold
