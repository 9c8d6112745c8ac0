/*
 * Draws random 64-bit keys from an engine that each thread seeds once for itself.
 */
#include "platform/save/ProtectedValue.h"

#include <random>

namespace lanehold::protected_value_detail {

std::uint64_t NewKey() {
  thread_local std::mt19937_64 engine{std::random_device{}()};
  return engine();
}

}  // namespace lanehold::protected_value_detail
