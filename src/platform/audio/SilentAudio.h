#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace lanehold {

class Clock;

// The audio back end of headless runs, and of the window when no sound device opens. It plays
// nothing but keeps what was asked, so tests can check what would be heard: every sound started,
// with its volume, loop flag and start time, and each source's volume and mute state. A sound
// runs for its clip's length in real time on the engine's clock; a looping one until stopped.
class SilentAudio final : public AudioBackend {
 public:
  struct Voice {
    AudioSourceId source = 0;
    AudioClip clip;
    float volumeScale = 1;  // of a one-shot; music plays at its source's volume
    bool music = false;
    bool loop = false;
    double startTime = 0;  // real seconds since start
  };

  explicit SilentAudio(const Clock& clock) : clock_(clock) {}

  void SetSource(AudioSourceId source, float volume, bool muted) override;
  void RemoveSource(AudioSourceId source) override;
  void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volumeScale,
                   bool loop) override;
  void StopOneShots(AudioSourceId source) override;
  bool IsPlayingOneShot(AudioSourceId source) const override;
  void PlayMusic(AudioSourceId source, const AudioClip& clip, bool loop) override;
  void StopMusic(AudioSourceId source) override;
  bool IsPlayingMusic(AudioSourceId source) const override;
  std::string CurrentMusic() const override;

  // Every sound started so far, in order, whether it still runs or not.
  const std::vector<Voice>& Started() const { return started_; }
  // The sounds running now, muted ones included.
  std::vector<Voice> Playing() const;
  // The running sounds a listener would hear: their source is unmuted with a volume above 0.
  std::vector<Voice> Audible() const;
  bool IsMuted(AudioSourceId source) const;
  float Volume(AudioSourceId source) const;

 private:
  struct SourceState {
    float volume = 1;
    bool muted = false;
  };

  bool IsRunning(const Voice& voice) const;
  void DropEndedOneShots();

  const Clock& clock_;
  std::map<AudioSourceId, SourceState> sources_;
  std::vector<Voice> started_;
  std::vector<Voice> oneShots_;
  std::optional<Voice> music_;
};

}  // namespace lanehold
