#pragma once

#include "platform/scene/Component.h"

namespace lanehold {

// The touchable part of a library card (a child of the card named "EnemyCard_" + id): its
// click asks the library it lies in to open that kind's information.
class EnemyCard : public Component {
 public:
  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace lanehold
