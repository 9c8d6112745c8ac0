#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class AudioSource;
template <class T>
class FieldList;

// Plays the background music and the one-shot effects by name, and keeps the player's two
// switches (sound, music) in the preferences store. A switch that is off mutes its player
// rather than refusing requests, so callers never check the switches themselves.
class AudioController : public Component {
 public:
  // A volume argument of this value means `volumne`.
  static constexpr float kDefaultVolume = -1;

  Ref<AudioSource> audioSource_Background;  // the object's first audio source when unset
  Ref<AudioSource> audioSource_OneShot;     // the object's second audio source when unset
  float volumne = 1;
  bool isSoundOn = true;
  bool isBackgroundMusicOn = true;

  static void DescribeFields(FieldList<AudioController>& fields);

  // Plays "Audios/Sounds/" + name once, overlapping other effects; a missing clip is skipped.
  void PlaySound(std::string_view soundName, float thisVolumne = kDefaultVolume);
  // Cuts every effect that is playing.
  void StopSound();
  // Loops "Audios/Musics/" + name on the background player. The piece already playing goes on
  // without a restart when `startAgainIfPlaying` is false; a missing clip leaves silence.
  void PlayBackgroundMusic(std::string_view musicName, float thisVolumne, bool startAgainIfPlaying);
  void StopBackgroundMusic();

  // Each switch is stored and saved at once.
  void ToggleSound();
  void TurnOnSound();
  void TurnOffSound();
  void ToggleBackgroundMusic();
  void TurnOnBackgroundMusic();
  void TurnOffBackgroundMusic();
  // Reloads both switches from the store.
  void ReadSetting();

  static constexpr std::string_view kSoundKey = "isSoundOn";
  static constexpr std::string_view kMusicKey = "isBackgroundMusicOn";

 protected:
  void Awake() override;
  void Update() override;

 private:
  void TakeSourcesOfObject();
  // Mutes each player exactly when its switch is off.
  void FollowSwitches() const;
  void StoreSwitch(std::string_view key, bool on);
  float VolumeOrDefault(float thisVolumne) const;
};

}  // namespace lanehold
