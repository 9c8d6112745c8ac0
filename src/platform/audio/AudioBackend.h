#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"

namespace lanehold {

// Names one audio source to the back end; the source picks it and keeps it for its life.
using AudioSourceId = std::uint64_t;

// What the game's audio sources ask of the sound output. Each source has its own group of
// one-shot channels, a volume and a mute flag; one source at a time holds the music stream.
// Muting silences a source's sounds without stopping them, so they are heard again when unmuted
// if they are still running. Back ends are replaced only between frames.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // The source's volume (0 to 1) and mute flag, applied to what it plays now and later.
  virtual void SetSource(AudioSourceId source, float volume, bool muted) = 0;
  // Drops the source: stops all it plays and forgets its state.
  virtual void RemoveSource(AudioSourceId source) = 0;

  // Plays the clip on the source's channels at `volumeScale` times the source's volume,
  // overlapping whatever plays there: once, or until the source's one-shots are stopped.
  virtual void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volumeScale,
                           bool loop) = 0;
  // Cuts every one-shot of the source.
  virtual void StopOneShots(AudioSourceId source) = 0;
  virtual bool IsPlayingOneShot(AudioSourceId source) const = 0;

  // Starts the clip from the beginning on the music stream, looping or once, at the source's
  // volume; whatever the stream played before stops.
  virtual void PlayMusic(AudioSourceId source, const AudioClip& clip, bool loop) = 0;
  // Stops the music when this source holds the stream.
  virtual void StopMusic(AudioSourceId source) = 0;
  // Whether the music stream plays a piece this source started.
  virtual bool IsPlayingMusic(AudioSourceId source) const = 0;
  // The name of the piece the music stream plays, or empty.
  virtual std::string CurrentMusic() const = 0;
};

}  // namespace lanehold
