#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace lanehold {

class Clock;

// Opens the sound output through SDL_mixer: 44.1 kHz stereo, 32 one-shot channels to begin
// with (more when a busy moment fills them), music on the mixer's music stream. Without a sound
// device it opens SDL's dummy driver instead, so sounds still take their real time; if even that
// fails it reports once and returns a SilentAudio on `clock`. Owns SDL's audio subsystem for
// its lifetime: the window must not initialise or quit SDL_INIT_AUDIO itself.
std::unique_ptr<AudioBackend> OpenSdlAudio(const Clock& clock);

}  // namespace lanehold
