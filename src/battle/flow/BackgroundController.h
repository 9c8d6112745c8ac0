#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Camera;
class GameObject;
class TextureWidget;

// The battle's backdrop: the picture behind the lanes, chosen by level range, and the camera
// that draws it (battle effects may shake it).
class BackgroundController : public Component {
 public:
  Ref<GameObject> backgroudRoot;
  Ref<Camera> myCamera;
  Ref<TextureWidget> backgroundTexture;

  static constexpr int kLastLevelOfStage1 = 15;
  static constexpr int kLastLevelOfStage2 = 29;

  // "Textures/Background/bg_stage_" + 1 up to level 15, 2 up to 29, 3 from 30 on.
  static std::string BackgroundOfLevel(int level);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace lanehold
