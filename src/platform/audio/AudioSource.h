#pragma once

#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/Component.h"

namespace lanehold {

template <class T>
class FieldList;

// Plays sound from a scene object, through the engine's audio back end: one main clip started by
// Play (looping or once), and any number of overlapping one-shots. The main clip of a music
// source (the default) plays on the one music stream; that of any other source (a zombie's
// looping hum) plays on the source's own channels beside the music, and starting or stopping
// it there starts or stops the source's one-shots too. Volume and mute apply to everything the
// source plays; a muted source keeps running, silently. Disabling the source stops everything it
// plays, and a disabled source plays nothing.
class AudioSource : public Component {
 public:
  AudioSource();

  // Fields of templates and scenes: clip (a resource path), loop, volume, mute, music.
  static void DescribeFields(FieldList<AudioSource>& fields);

  const ClipHandle& Clip() const { return clip_; }
  // Replaces the main clip; what the old one played stops.
  void SetClip(ClipHandle clip);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float Volume() const { return volume_; }
  // Clamped to 0..1; takes effect on what plays now.
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  // Starts the main clip from the beginning (nothing without a clip).
  void Play();
  // Stops the main clip; the one-shots of a music source go on.
  void Stop();
  // Plays a clip once at `volumeScale` times the source's volume, overlapping what plays.
  void PlayOneShot(const ClipHandle& clip, float volumeScale = 1);
  // Whether the main clip or a one-shot is still running (a muted one counts).
  bool IsPlaying() const;

  // Hides the component's switch so that disabling the source cuts everything it plays; it
  // takes effect when called through the AudioSource type.
  void SetEnabled(bool enabled);

  AudioSourceId Id() const { return id_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AudioBackend& Backend() const;
  void PushState() const;
  bool CanPlay() const;

  AudioSourceId id_;
  std::string clipPath_;  // the "clip" field, loaded on Awake
  ClipHandle clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  bool music_ = true;
};

}  // namespace lanehold
