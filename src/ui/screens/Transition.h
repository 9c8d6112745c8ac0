#pragma once

#include <functional>
#include <utility>

#include "battle/flow/SceneCurtain.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;

// The curtain between scenes: two doors close over the screen, the halfway action runs while
// it is covered (the next scene loads there), then the doors open again and the curtain
// destroys itself. It keeps itself across the scene load and runs in real time. The battle that
// it loads waits for it to open (SceneCurtain).
class Transition : public Component, public SceneCurtain {
 public:
  // Set by whoever needs them (the battle waits for the doors to open); they take precedence
  // over the arguments of doTransition and are cleared when used.
  std::function<void()> tempOnHalfComplete;
  std::function<void()> tempOnComplete;
  Ref<GameObject> leftDoor;
  Ref<GameObject> rightDoor;
  Ref<GameObject> loadingLabel;
  Ref<GameObject> logo;

  void doTransition(std::function<void()> onHalfComplete, std::function<void()> onComplete,
                    float time, float delay);
  void WhenOpen(std::function<void()> then) override { tempOnComplete = std::move(then); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Looks up the doors, the label and the logo; false when one is missing.
  bool FindParts();
  void Close(float time, float delay);
  void OnClosed(float time, float delay);
  void Open(float time);
  void OnOpened();
  void FadeLogo(float alpha, float seconds);

  std::function<void()> onHalfComplete_;
  std::function<void()> onComplete_;
  float firstPos_ = 0;
};

}  // namespace lanehold
