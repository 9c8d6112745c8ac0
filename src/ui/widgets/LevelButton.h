#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Label;
class TextureWidget;

// One level on the map (the template "UI/LevelButton"): its number, its background and its star
// strip. An open level (up to the one after the last completed, within the level table) can be
// touched and starts the level behind the curtain, or asks for energy when none is left. A
// locked level of the table shows greyed on its stone, named kLockedName + level, and a touch
// says which level to win first; a slot beyond the table is hidden and cannot be touched.
class LevelButton : public Component {
 public:
  static constexpr const char* kActiveBackground = "Textures/UI/Menu/Buttons/BG_LevelButton";
  static constexpr const char* kInactiveBackground =
      "Textures/UI/Menu/Buttons/BG_LevelButton_Inactive";
  static constexpr const char* kStarsFolder = "Textures/UI/Menu/Stars/";
  static constexpr const char* kLockedName = "LevelLocked_";

  int levelIndex = 0;
  bool isActive = false;
  Ref<TextureWidget> bgTexture;
  Ref<TextureWidget> starTexture;
  Ref<Label> levelIndexLabel;

  void SetAttribute(int level);
  void onClick();

  // The star strip of a level: the stars earned (a completed level shows at least one), or the
  // empty strip for the next level and locked ones.
  static std::string StarTextureOf(bool completed, int starsEarned);

 protected:
  void Awake() override;

 private:
  // Takes every button and touch area off this object and its descendants.
  void MakeUntouchable(GameObject& object);
};

}  // namespace lanehold
