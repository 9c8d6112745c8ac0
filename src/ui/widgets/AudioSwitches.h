#pragma once

#include <string_view>

#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class TextureWidget;

// The sound and music switches of the title screen, the level map and the pause dialog: a click
// on one toggles its setting, and a cross "X" below a switch shows while it is off.

// The names of a screen's two switch buttons.
struct AudioSwitchNames {
  std::string_view sound;
  std::string_view music;
};

// Plays the click, then toggles the setting of the switch that `button` is; any other button
// only clicks.
void ToggleAudioSwitch(const GameObject& button, AudioSwitchNames names);
// Shows or hides the cross below the switch; a switch or cross missing from the screen is left
// alone.
void ShowSwitchCross(GameObject* audioSwitch, bool visible);
// The crosses over the two switch pictures, shown while sound or music is off (neither without
// an audio controller).
void ShowAudioCrosses(const Ref<TextureWidget>& sound, const Ref<TextureWidget>& music);

}  // namespace lanehold
