/*
 * Simulates playback by bookkeeping: starting a sound records a Voice with the clock's real time,
 * and whether it still runs is worked out on demand from that time and the clip's length. A
 * one-shot goes into both the live list, which is pruned, and the started log, which only grows.
 * Volume and mute are stored per source, apart from the voices, so a change also affects sounds
 * already running.
 */
#include "platform/audio/SilentAudio.h"

#include <algorithm>
#include <iterator>

#include "platform/time/Clock.h"

namespace lanehold {

void SilentAudio::SetSource(AudioSourceId source, float volume, bool muted) {
  sources_[source] = SourceState{volume, muted};
}

void SilentAudio::RemoveSource(AudioSourceId source) {
  StopOneShots(source);
  StopMusic(source);
  // Afterwards Volume and IsMuted answer with their defaults for this id, 1 and unmuted; its
  // entries in the started log stay.
  sources_.erase(source);
}

void SilentAudio::PlayOneShot(AudioSourceId source, const AudioClip& clip, float volumeScale,
                              bool loop) {
  // This only keeps the list short; the queries test IsRunning themselves and would skip ended
  // voices anyway.
  DropEndedOneShots();
  const Voice voice{source, clip, volumeScale, false, loop, clock_.RealTime()};
  oneShots_.push_back(voice);
  started_.push_back(voice);
}

void SilentAudio::StopOneShots(AudioSourceId source) {
  std::erase_if(oneShots_, [source](const Voice& voice) { return voice.source == source; });
}

bool SilentAudio::IsPlayingOneShot(AudioSourceId source) const {
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Voice& voice) {
    return voice.source == source && IsRunning(voice);
  });
}

void SilentAudio::PlayMusic(AudioSourceId source, const AudioClip& clip, bool loop) {
  // There is one music slot, so a new start replaces the music of whichever source held it.
  music_ = Voice{source, clip, 1, true, loop, clock_.RealTime()};
  started_.push_back(*music_);
}

void SilentAudio::StopMusic(AudioSourceId source) {
  // Only the holder can clear the slot: once source 2 has taken over, a late stop from source 1
  // changes nothing.
  if (music_ && music_->source == source) music_.reset();
}

bool SilentAudio::IsPlayingMusic(AudioSourceId source) const {
  return music_ && music_->source == source && IsRunning(*music_);
}

std::string SilentAudio::CurrentMusic() const {
  return music_ && IsRunning(*music_) ? music_->clip.name : std::string();
}

std::vector<SilentAudio::Voice> SilentAudio::Playing() const {
  std::vector<Voice> playing;
  std::copy_if(oneShots_.begin(), oneShots_.end(), std::back_inserter(playing),
               [this](const Voice& voice) { return IsRunning(voice); });
  if (music_ && IsRunning(*music_)) playing.push_back(*music_);
  return playing;
}

std::vector<SilentAudio::Voice> SilentAudio::Audible() const {
  auto audible = Playing();
  std::erase_if(audible, [this](const Voice& voice) {
    // Either factor can silence a voice: source volume 0.5 times scale 0 gives 0, so it is left
    // out.
    return IsMuted(voice.source) || Volume(voice.source) * voice.volumeScale <= 0;
  });
  return audible;
}

bool SilentAudio::IsMuted(AudioSourceId source) const {
  const auto found = sources_.find(source);
  return found != sources_.end() && found->second.muted;
}

float SilentAudio::Volume(AudioSourceId source) const {
  const auto found = sources_.find(source);
  return found == sources_.end() ? 1.0f : found->second.volume;
}

bool SilentAudio::IsRunning(const Voice& voice) const {
  // The end is exclusive: a 2-second clip started at 10 runs at 11.9 but not at 12. A clip of
  // length 0 never runs unless it loops.
  return voice.loop || clock_.RealTime() < voice.startTime + voice.clip.seconds;
}

void SilentAudio::DropEndedOneShots() {
  std::erase_if(oneShots_, [this](const Voice& voice) { return !IsRunning(voice); });
}

}  // namespace lanehold
