/*
 * Turns Box2D's contact callbacks into messages between objects. The listener passes them to Begin
 * and End, which count the touching fixtures per pair of objects; Begin queues an event when a
 * count leaves zero. Deliver then takes the queue and sends the messages. Object ids key the
 * pairs, so the order in which Box2D names the two fixtures does not matter.
 */
#include "platform/physics/PhysicsContacts.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBridge.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

// Box2D calls these during its step (begin) or when a contact ends, whenever that is.
class PhysicsContacts::Box2DListener final : public b2ContactListener {
 public:
  explicit Box2DListener(PhysicsContacts& contacts) : contacts_(contacts) {}
  void BeginContact(b2Contact* contact) override { contacts_.Begin(*contact); }
  void EndContact(b2Contact* contact) override { contacts_.End(*contact); }

 private:
  PhysicsContacts& contacts_;
};

PhysicsContacts::PhysicsContacts() : listener_(std::make_unique<Box2DListener>(*this)) {}

PhysicsContacts::~PhysicsContacts() = default;

b2ContactListener& PhysicsContacts::Listener() {
  return *listener_;
}

// Only counts and queues: game code runs after the step.
void PhysicsContacts::Begin(b2Contact& contact) {
  const FixtureOwner& a = OwnerOf(*contact.GetFixtureA());
  const FixtureOwner& b = OwnerOf(*contact.GetFixtureB());
  const bool solid = !a.isTrigger && !b.isTrigger;
  // End takes back what was counted here, so the flag is remembered: isTrigger may change while
  // the contact lasts.
  countedContacts_.emplace(&contact, solid);
  TouchCount& count = touching_[KeyOf(a, b)];
  const bool aFirst = a.objectId < b.objectId;
  ContactEvent event{aFirst ? a.object : b.object, aFirst ? b.object : a.object};
  event.trigger = count.any++ == 0;
  // A trigger contact followed by a solid one gives two events: the first has only trigger set
  // (any goes from 0 to 1), the second only collision (any is already 1, solid goes from 0 to 1).
  event.collision = solid && count.solid++ == 0;
  if (event.trigger || event.collision) pendingContacts_.push_back(std::move(event));
}

void PhysicsContacts::End(b2Contact& contact) {
  const auto counted = countedContacts_.find(&contact);
  if (counted == countedContacts_.end()) return;
  const bool solid = counted->second;
  countedContacts_.erase(counted);
  const auto pair =
      touching_.find(KeyOf(OwnerOf(*contact.GetFixtureA()), OwnerOf(*contact.GetFixtureB())));
  if (pair == touching_.end()) return;
  --pair->second.any;
  if (solid) --pair->second.solid;
  // With the pair gone, its next touch counts from zero and is reported again.
  if (pair->second.any <= 0) touching_.erase(pair);
}

PhysicsContacts::PairKey PhysicsContacts::KeyOf(const FixtureOwner& a, const FixtureOwner& b) {
  return std::minmax(a.objectId, b.objectId);
}

void PhysicsContacts::Deliver() {
  // Handlers may add, move or destroy bodies: they run over this copy.
  const auto events = std::exchange(pendingContacts_, {});
  for (const ContactEvent& event : events) {
    if (event.trigger) SendToBoth(event, Physics::kTriggerEnterMessage);
    if (event.collision) SendToBoth(event, Physics::kCollisionEnterMessage);
  }
}

void PhysicsContacts::SendToBoth(const ContactEvent& event, const char* message) {
  Send(event.first, event.second, message);
  Send(event.second, event.first, message);
}

void PhysicsContacts::Send(const Ref<GameObject>& receiver, const Ref<GameObject>& other,
                           const char* message) {
  GameObject* target = receiver.Get();
  // Checked for each message, because an earlier handler may have destroyed either object or
  // switched off the receiver.
  if (!target || !other || !target->ActiveInHierarchy()) return;
  const auto keepAlive = target->shared_from_this();  // a handler may destroy it at once
  target->SendMessage(message, other);
}

}  // namespace lanehold
