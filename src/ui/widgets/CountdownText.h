#pragma once

#include <string>

namespace lanehold {

// A countdown as the screens show it, "mm:ss": whole minutes and the seconds left over, each of
// at least two digits (75 s is "01:15", 600 s "10:00"). A countdown past due shows "00:00".
std::string CountdownText(int seconds);

}  // namespace lanehold
