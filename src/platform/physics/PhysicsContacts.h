#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"

class b2Contact;
class b2ContactListener;

namespace lanehold {

class GameObject;
struct FixtureOwner;

// The begin-contacts between objects (see Physics): Box2D reports touching fixtures while it
// steps; they are counted per pair of objects, so a pair is reported once however many of their
// colliders touch, and queued, so that game code only runs when Deliver is called after the step.
class PhysicsContacts {
 public:
  PhysicsContacts();
  ~PhysicsContacts();
  PhysicsContacts(const PhysicsContacts&) = delete;
  PhysicsContacts& operator=(const PhysicsContacts&) = delete;

  // The listener the Box2D world reports to.
  b2ContactListener& Listener();

  // Sends the queued begin-contacts to both objects' components.
  void Deliver();

 private:
  class Box2DListener;

  struct ContactEvent {
    Ref<GameObject> first;
    Ref<GameObject> second;
    bool trigger = false;
    bool collision = false;
  };

  struct TouchCount {
    int any = 0;
    int solid = 0;
  };

  using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // object ids, smaller first

  void Begin(b2Contact& contact);
  void End(b2Contact& contact);
  static PairKey KeyOf(const FixtureOwner& a, const FixtureOwner& b);
  static void SendToBoth(const ContactEvent& event, const char* message);
  static void Send(const Ref<GameObject>& receiver, const Ref<GameObject>& other,
                   const char* message);

  std::unique_ptr<Box2DListener> listener_;
  std::map<b2Contact*, bool> countedContacts_;  // touching contacts, and whether they are solid
  std::map<PairKey, TouchCount> touching_;
  std::vector<ContactEvent> pendingContacts_;
};

}  // namespace lanehold
