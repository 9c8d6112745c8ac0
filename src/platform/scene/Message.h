#pragma once

#include <any>
#include <functional>
#include <string>

namespace lanehold {

// A named message sent to every component of a scene object that registered a handler of that
// name ("OnTouchIn", "GetHit" …). The payload is whatever the sender and receivers agree on.
struct Message {
  std::string name;
  std::any payload;

  template <class T>
  const T* PayloadAs() const {
    return std::any_cast<T>(&payload);
  }
};

using MessageHandler = std::function<void(const Message&)>;

}  // namespace lanehold
