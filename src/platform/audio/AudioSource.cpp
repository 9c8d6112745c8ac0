/*
 * Turns requests on a scene component into calls on the engine's audio back end, keyed by the
 * source's id. The component keeps its settings but no playing state, so whether something runs is
 * asked of the back end. Volume and mute are pushed when they are set and again before a sound
 * starts, so it begins with the current values.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(AudioSource);

namespace {

// The increment comes first, so ids start at 1 and 0, the default of SilentAudio::Voice::source,
// is not the first one given out.
AudioSourceId NextSourceId() {
  static AudioSourceId last = 0;
  return ++last;
}

}  // namespace

AudioSource::AudioSource() : id_(NextSourceId()) {}

void AudioSource::DescribeFields(FieldList<AudioSource>& fields) {
  fields.Add("clip", &AudioSource::clipPath_)
      .Add("loop", &AudioSource::loop_)
      .Add("volume", &AudioSource::volume_)
      .Add("mute", &AudioSource::mute_)
      .Add("music", &AudioSource::music_);
}

void AudioSource::Awake() {
  // DescribeFields binds volume_ directly, so a value from a template has not passed SetVolume's
  // clamp.
  volume_ = std::clamp(volume_, 0.0f, 1.0f);
  if (!clipPath_.empty()) clip_ = LoadAudioClip(GetEngine().Resources(), clipPath_);
  PushState();
}

void AudioSource::OnDestroy() {
  Backend().RemoveSource(id_);
}

void AudioSource::SetClip(ClipHandle clip) {
  // Handles are compared, not paths: setting the handle already held leaves its sound running.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  PushState();
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  PushState();
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay()) return;
  PushState();
  if (music_) {
    Backend().PlayMusic(id_, *clip_, loop_);
  } else {
    // Without this, a second Play would lay another copy of the clip, perhaps a looping one, over
    // the first.
    Backend().StopOneShots(id_);
    Backend().PlayOneShot(id_, *clip_, 1, loop_);
  }
}

void AudioSource::Stop() {
  if (music_) {
    Backend().StopMusic(id_);
  } else {
    Backend().StopOneShots(id_);
  }
}

void AudioSource::PlayOneShot(const ClipHandle& clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  PushState();
  // Only the lower end is bounded: -1 becomes 0, while 1.5 passes through.
  Backend().PlayOneShot(id_, *clip, std::max(volumeScale, 0.0f), false);
}

bool AudioSource::IsPlaying() const {
  return Backend().IsPlayingMusic(id_) || Backend().IsPlayingOneShot(id_);
}

void AudioSource::SetEnabled(bool enabled) {
  if (IsEnabled() && !enabled) {
    // For a music source Stop reaches only the music stream, so its one-shots have to be ended
    // here.
    Backend().StopOneShots(id_);
    Stop();
  }
  Component::SetEnabled(enabled);
}

AudioBackend& AudioSource::Backend() const {
  return GetEngine().Audio();
}

void AudioSource::PushState() const {
  Backend().SetSource(id_, volume_, mute_);
}

bool AudioSource::CanPlay() const {
  return IsActiveAndEnabled();
}

}  // namespace lanehold
