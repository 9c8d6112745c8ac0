#pragma once

#include <vector>

#include "art/Svg.h"

// Things drawn both on a zombie and on their own.
namespace lanehold::art {

// A grey rock about `radius` across, turned by `rotation` degrees, centred on the origin.
std::vector<Element> Rock(double radius, double rotation);

}  // namespace lanehold::art
