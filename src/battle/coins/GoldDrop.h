#pragma once

#include <array>

#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Random;
class RigidBody;
class SpriteRenderer;

// One coin a dead zombie throws out. It jumps up and sideways under gravity and moves to the HUD
// (drawn by the HUD's camera, keeping its place on the screen): on its first frame, or, when it
// knows the zombie that dropped it, once that zombie has faded away; until then it stays on the
// battlefield drawn just behind the dying zombie, so it never covers the body. Once it
// falls below the height it started from its body is removed and it lies there. Tapped (the
// touch router's "OnTouchIn"), flying or lying, it flies to the HUD's gold counter and adds
// the stats' GoldPerCoin to the battle's gold when it arrives, then goes. A coin pays once: taps
// during its flight to the counter are ignored.
class GoldDrop : public Component {
 public:
  // The one push, a force acting for one physics tick: sideways one of these, up 60 to 69.
  static constexpr std::array<int, 6> kSidewaysPushes{-20, -18, -16, 16, 18, 20};
  static constexpr int kLowestUpwardPush = 60;
  static constexpr int kHighestUpwardPush = 69;
  static constexpr float kFlightToCounterSeconds = 0.7f;
  // A coin's name once it is tapped: "GoldDrop" names only coins that can still be collected,
  // so a script's "@GoldDrop" never picks one already flying to the counter.
  static constexpr const char* kCollectedName = "GoldDrop_Collected";

  Ref<RigidBody> rgBody2d;
  float firstY = 0;

  // Draws a push: each sideways value with equal chance, the upward one a whole number.
  static Vec2 DrawPush(Random& random);

  // Gives the coin its one push.
  void SetMove();
  // The zombie that dropped the coin, before the coin's first frame: the coin waits behind it on
  // the battlefield until it has gone.
  void DropFrom(const SpriteRenderer& zombie);
  void OnTouchIn();
  bool IsCollecting() const { return collecting_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void MoveToHud();
  void RemoveBody();
  void Collect();
  // The first coin a player sees gets a hand on it, until a coin is tapped.
  void PointOutFirstCoin();

  bool collecting_ = false;
  bool onHud_ = false;
  Ref<GameObject> dropper_;
};

}  // namespace lanehold
