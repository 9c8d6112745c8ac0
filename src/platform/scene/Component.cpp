/*
 * Answers whether a component may run and passes messages to its handlers, one per name.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"

namespace lanehold {

Engine& Component::GetEngine() const {
  return object_->GetEngine();
}

bool Component::IsActiveAndEnabled() const {
  // object_ is tested before it is used, because a component can exist without an object, as the
  // engine's own host does.
  return enabled_ && !IsDestroyed() && object_ && !object_->IsDestroyed() &&
         object_->ActiveInHierarchy();
}

void Component::On(std::string name, MessageHandler handler) {
  handlers_.insert_or_assign(std::move(name), std::move(handler));
}

bool Component::Receive(const Message& message) const {
  const auto found = handlers_.find(message.name);
  // An empty handler counts as none.
  if (found == handlers_.end() || !found->second) return false;
  const MessageHandler handler = found->second;  // it may replace itself while it runs
  handler(message);
  return true;
}

}  // namespace lanehold
