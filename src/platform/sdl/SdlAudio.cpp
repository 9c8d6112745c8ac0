/*
 * Plays one-shot sounds and a single piece of music through SDL_mixer, each on behalf of a source
 * id. OpenSdlAudio opens the mixer and hands out the backend, which closes it again when
 * destroyed. channels_ has one entry per mixer channel: PlayOneShot takes an idle channel, sets
 * its volume and records the owner, and the calls on a source's sounds walk the table to find
 * them. Clips load on first use and stay in chunks_ and musics_ until the backend goes, so what
 * the mixer plays from remains valid.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SilentAudio.h"
#include "platform/base/Log.h"

namespace lanehold {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kFirstChannels = 32;
constexpr int kChannelStep = 16;
constexpr int kMaxChannels = 128;

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicDeleter {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// Starts SDL's audio subsystem and the mixer on it; undoes the start when the mixer fails.
bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Each source plays its one-shots on whichever channels are free and remembers them, so that it
// can stop its own; the music stream belongs to the source that started the piece.
class SdlAudio final : public AudioBackend {
 public:
  // The mixer must be open; the backend closes it.
  SdlAudio() : channels_(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels))) {
    Mix_Init(MIX_INIT_OGG);
  }

  ~SdlAudio() override {
    // Playback stops first, then the clips are freed while the mixer is still open. Left to the
    // members' own destruction, they would be freed only after Mix_CloseAudio and Mix_Quit.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    musics_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void SetSource(AudioSourceId source, float volume, bool muted) override {
    // Stored first, because Loudness reads the new state back from sources_ for the sounds already
    // playing.
    sources_[source] = SourceState{volume, muted};
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
      if (channels_[channel].source != source) continue;
      Mix_Volume(Index(channel), Loudness(source, channels_[channel].volumeScale));
    }
    if (musicSource_ == source) Mix_VolumeMusic(Loudness(source, 1));
  }

  void RemoveSource(AudioSourceId source) override {
    StopOneShots(source);
    StopMusic(source);
    sources_.erase(source);
  }

  void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volumeScale,
                   bool loop) override {
    Mix_Chunk* chunk = Chunk(clip);
    const std::optional<int> channel = FreeChannel();
    if (!chunk || !channel) return;
    // Set before the sound starts, since the channel still has the volume of whatever played there
    // last.
    Mix_Volume(*channel, Loudness(source, volumeScale));
    if (Mix_PlayChannel(*channel, chunk, loop ? -1 : 0) < 0) return;
    channels_[static_cast<std::size_t>(*channel)] = ChannelUse{source, volumeScale};
  }

  void StopOneShots(AudioSourceId source) override {
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
      if (channels_[channel].source != source) continue;
      Mix_HaltChannel(Index(channel));
      channels_[channel] = ChannelUse{};
    }
  }

  // An entry outlives its sound, as nothing clears it at the moment the sound ends, so the mixer
  // is asked as well.
  bool IsPlayingOneShot(AudioSourceId source) const override {
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
      if (channels_[channel].source == source && Mix_Playing(Index(channel))) return true;
    }
    return false;
  }

  void PlayMusic(AudioSourceId source, const AudioClip& clip, bool loop) override {
    Mix_HaltMusic();
    // Cleared before loading, so a clip that fails leaves no owner; the previous piece has stopped
    // by then, whichever source started it.
    musicSource_.reset();
    Mix_Music* music = Music(clip);
    if (!music) return;
    Mix_VolumeMusic(Loudness(source, 1));
    // Here the count is of plays, so 1 means once; for Mix_PlayChannel it is of repeats, where 0
    // means once. In both, -1 loops without end.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
      Log::Error(clip.file.string() + ": cannot play the music (" + Mix_GetError() + ")");
      return;
    }
    musicSource_ = source;
    musicName_ = clip.name;
  }

  void StopMusic(AudioSourceId source) override {
    if (musicSource_ != source) return;
    Mix_HaltMusic();
    musicSource_.reset();
  }

  bool IsPlayingMusic(AudioSourceId source) const override {
    return musicSource_ == source && Mix_PlayingMusic();
  }

  std::string CurrentMusic() const override {
    return musicSource_ && Mix_PlayingMusic() ? musicName_ : std::string();
  }

 private:
  struct SourceState {
    float volume = 1;
    bool muted = false;
  };
  struct ChannelUse {
    std::optional<AudioSourceId> source;  // none: the channel is free
    float volumeScale = 1;
  };

  static int Index(std::size_t channel) { return static_cast<int>(channel); }

  // The mixer volume (0 to MIX_MAX_VOLUME) of a sound of the source; muted sources play at 0.
  int Loudness(AudioSourceId source, float volumeScale) const {
    const auto found = sources_.find(source);
    // A source that SetSource has not described plays at full volume, unmuted.
    const SourceState state = found == sources_.end() ? SourceState{} : found->second;
    if (state.muted) return 0;
    // Volume 0.8 with scale 0.5 gives 0.4, and 0.4 × 128 = 51.2 becomes 51; volume 1 with scale 2
    // is held to 1 and plays at 128.
    const float volume = std::clamp(state.volume * volumeScale, 0.0f, 1.0f);
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
  }

  // A channel that plays nothing; allocates more while fewer than kMaxChannels exist.
  std::optional<int> FreeChannel() {
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
      if (!Mix_Playing(Index(channel))) {
        channels_[channel] = ChannelUse{};
        return Index(channel);
      }
    }
    if (channels_.size() >= kMaxChannels) return std::nullopt;
    const std::size_t first = channels_.size();
    // channels_ follows the number of channels the mixer reports. With all 32 busy, 48 are asked
    // for and the first new one, index 32, is returned; if the mixer grants no more, the result is
    // empty and PlayOneShot drops the sound.
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(Index(first) + kChannelStep)));
    return channels_.size() > first ? std::optional<int>(Index(first)) : std::nullopt;
  }

  // Decoded once per file; a file the mixer cannot read is reported once and plays nothing.
  Mix_Chunk* Chunk(const AudioClip& clip) {
    // A new path gets a null handle, and a failed load leaves it there; later calls find the
    // entry, skip the load and return null.
    auto [entry, added] = chunks_.try_emplace(clip.file);
    if (added) {
      entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
      if (!entry->second)
        Log::Error(clip.file.string() + ": cannot decode the sound (" + Mix_GetError() + ")");
    }
    return entry->second.get();
  }

  Mix_Music* Music(const AudioClip& clip) {
    auto [entry, added] = musics_.try_emplace(clip.file);
    if (added) {
      entry->second.reset(Mix_LoadMUS(clip.file.c_str()));
      if (!entry->second)
        Log::Error(clip.file.string() + ": cannot open the music (" + Mix_GetError() + ")");
    }
    return entry->second.get();
  }

  std::map<AudioSourceId, SourceState> sources_;
  std::vector<ChannelUse> channels_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Music, MusicDeleter>> musics_;
  // Set only after the mixer has accepted the piece. It stays set when the piece ends by itself,
  // so Mix_PlayingMusic is checked beside it.
  std::optional<AudioSourceId> musicSource_;
  std::string musicName_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudio(const Clock& clock) {
  if (OpenMixer()) return std::make_unique<SdlAudio>();
  // Copied now, because the second attempt may overwrite SDL's error text.
  const std::string deviceError = SDL_GetError();
  // No sound device: mix into SDL's dummy output, which still consumes sound in real time.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (OpenMixer()) {
    Log::Info("audio: no sound device (" + deviceError + "); mixing to SDL's dummy output");
    return std::make_unique<SdlAudio>();
  }
  Log::Warning("audio: no sound output (" + deviceError + "; dummy driver: " + SDL_GetError() +
               "); the game plays silently");
  return std::make_unique<SilentAudio>(clock);
}

}  // namespace lanehold
