#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lanehold {

class ResourceStore;

// A sound file found by resource path. It describes the file rather than holding decoded
// samples, so one handle serves every audio back end (each decodes and caches on its own).
struct AudioClip {
  std::string path;  // the resource path, "Audios/Sounds/snd_click"
  std::string name;  // its last part, "snd_click"
  std::filesystem::path file;
  double seconds = 0;  // the length of one play-through
};

// Shared and immutable; none means "no clip".
using ClipHandle = std::shared_ptr<const AudioClip>;

// The clip at a resource path (".wav", else ".ogg"), cached in the store. Nothing when there is
// no such file, or when the file is not a readable sound (reported once, naming the file).
ClipHandle LoadAudioClip(ResourceStore& resources, std::string_view path);

// The play length of a PCM WAV file or an Ogg Vorbis file, read from its headers. Throws
// DataError naming the file and what was expected when it is neither.
double ReadClipSeconds(const std::filesystem::path& file);

}  // namespace lanehold
