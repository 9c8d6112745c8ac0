/*
 * Turns sound and music names into clips and plays them on two audio sources, one for the looping
 * music and one for overlapping effects. On waking it registers with Master, settles on its
 * sources, reads the two stored switches and applies them. The Turn methods change and save a
 * switch, while the muting itself waits for the next Update, which passes both switches on to the
 * sources. Requests are therefore still played and reported as events while a switch is off.
 */
#include "core/AudioController.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/Master.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(AudioController);

namespace {

constexpr std::string_view kSoundFolder = "Audios/Sounds/";
constexpr std::string_view kMusicFolder = "Audios/Musics/";

// The volume as the caller wrote it (0.3, not the 0.30000001 a float widens to), for the log.
double AsWritten(float value) {
  char text[32];
  // to_chars writes the shortest digits that read back as the same float, so 0.3f becomes "0.3",
  // and parsing those digits as a double gives 0.3 again.
  const auto written = std::to_chars(text, text + sizeof text, value);
  double widened = value;
  std::from_chars(text, written.ptr, widened);
  return widened;
}

}  // namespace

void AudioController::DescribeFields(FieldList<AudioController>& fields) {
  fields.Add("audioSource_Background", &AudioController::audioSource_Background)
      .Add("audioSource_OneShot", &AudioController::audioSource_OneShot)
      .Add("volumne", &AudioController::volumne);
}

void AudioController::Awake() {
  Master::RegisterIfEmpty(Master::Audio, *this);
  TakeSourcesOfObject();
  ReadSetting();
  // Comes after the sources and switches are settled, so a switch stored as off mutes before the
  // first Update.
  FollowSwitches();
}

void AudioController::Update() {
  FollowSwitches();
}

void AudioController::TakeSourcesOfObject() {
  // The sources are taken as a pair: with either one unset, both are looked up again, and the
  // order of the object's components decides which one plays the music.
  if (audioSource_Background && audioSource_OneShot) return;
  std::vector<Ref<AudioSource>> sources;
  for (const auto& component : Object().Components()) {
    if (auto* source = dynamic_cast<AudioSource*>(component.get());
        source && !source->IsDestroyed()) {
      sources.push_back(source->RefAs<AudioSource>());
    }
  }
  audioSource_Background = sources.size() > 0 ? sources[0] : Ref<AudioSource>();
  audioSource_OneShot = sources.size() > 1 ? sources[1] : Ref<AudioSource>();
  if (sources.size() < 2) {
    Log::Error(
        "AudioController on \"" + Object().Name() +
        "\": expected two AudioSource components on its object (music, then effects), found " +
        std::to_string(sources.size()));
  }
}

void AudioController::FollowSwitches() const {
  if (AudioSource* background = audioSource_Background.Get()) {
    background->SetMute(!isBackgroundMusicOn);
  }
  if (AudioSource* oneShot = audioSource_OneShot.Get()) {
    oneShot->SetMute(!isSoundOn);
  }
}

float AudioController::VolumeOrDefault(float thisVolumne) const {
  // The exact comparison works because -1 has an exact float form; 0 is an ordinary volume and is
  // passed on as silence.
  return thisVolumne == kDefaultVolume ? volumne : thisVolumne;
}

void AudioController::PlaySound(std::string_view soundName, float thisVolumne) {
  AudioSource* oneShot = audioSource_OneShot.Get();
  if (!oneShot) return;
  const ClipHandle clip =
      LoadAudioClip(GetEngine().Resources(), std::string(kSoundFolder) + std::string(soundName));
  if (!clip) return;
  const float volume = VolumeOrDefault(thisVolumne);
  oneShot->PlayOneShot(clip, volume);
  GetEngine().Events().Emit("sound",
                            {{"name", std::string(soundName)}, {"volume", AsWritten(volume)}});
}

void AudioController::StopSound() {
  AudioSource* oneShot = audioSource_OneShot.Get();
  if (!oneShot) return;
  // Cutting the effects rests on switching the player off; it is switched on again at once so that
  // later effects can play.
  oneShot->SetEnabled(false);
  oneShot->SetEnabled(true);
}

void AudioController::PlayBackgroundMusic(std::string_view musicName, float thisVolumne,
                                          bool startAgainIfPlaying) {
  AudioSource* background = audioSource_Background.Get();
  if (!background) return;
  // The clip's name is compared with the bare music name, without the folder. When the check below
  // ends the call, the requested volume is not applied either.
  const bool samePiecePlaying =
      background->IsPlaying() && background->Clip() && background->Clip()->name == musicName;
  if (!startAgainIfPlaying && samePiecePlaying) return;
  const ClipHandle clip =
      LoadAudioClip(GetEngine().Resources(), std::string(kMusicFolder) + std::string(musicName));
  // A missing clip is set too, so it replaces the old piece instead of letting that play on; the
  // event is then left out.
  background->SetClip(clip);
  background->SetLoop(true);
  background->SetVolume(VolumeOrDefault(thisVolumne));
  background->Play();
  if (clip) GetEngine().Events().Emit("music", {{"name", std::string(musicName)}});
}

void AudioController::StopBackgroundMusic() {
  if (AudioSource* background = audioSource_Background.Get()) background->Stop();
}

void AudioController::ToggleSound() {
  if (isSoundOn) {
    TurnOffSound();
  } else {
    TurnOnSound();
  }
}

void AudioController::TurnOnSound() {
  isSoundOn = true;
  StoreSwitch(kSoundKey, true);
}

void AudioController::TurnOffSound() {
  isSoundOn = false;
  StoreSwitch(kSoundKey, false);
}

void AudioController::ToggleBackgroundMusic() {
  if (isBackgroundMusicOn) {
    TurnOffBackgroundMusic();
  } else {
    TurnOnBackgroundMusic();
  }
}

void AudioController::TurnOnBackgroundMusic() {
  isBackgroundMusicOn = true;
  StoreSwitch(kMusicKey, true);
}

void AudioController::TurnOffBackgroundMusic() {
  isBackgroundMusicOn = false;
  StoreSwitch(kMusicKey, false);
}

void AudioController::StoreSwitch(std::string_view key, bool on) {
  Preferences& store = GetEngine().Prefs();
  store.SetInt(key, on ? 1 : 0);
  store.Save();
}

void AudioController::ReadSetting() {
  const Preferences& store = GetEngine().Prefs();
  // A key not stored yet reads as 1, so both switches start on; a stored number other than 1
  // counts as off.
  isSoundOn = store.GetInt(kSoundKey, 1) == 1;
  isBackgroundMusicOn = store.GetInt(kMusicKey, 1) == 1;
}

}  // namespace lanehold
