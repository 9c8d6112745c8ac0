#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/save/Preferences.h"

namespace lanehold {

// Tamper-evident values in the plain preferences store, under the same key names. Each value is
// kept as a string of hex digits: a check value followed by the value scrambled with a key made
// for this install. Tamper evidence, not secrecy: an entry edited by hand, copied from another
// install or left in plain form reads as the caller's fallback and is reported to the
// CheatingDetector.
//
// A value is read back only as the type it was set with; any other Get returns the fallback.
// The values a stored int may take; a value read outside them is a bad entry.
struct IntRange {
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();

  bool Contains(int value) const { return value >= min && value <= max; }
};

class ProtectedPreferences {
 public:
  // The plain store's key under which this install's scrambling key is kept. Never a game key.
  static constexpr std::string_view kInstallKeyName = "__install_key";

  explicit ProtectedPreferences(Preferences& store);

  int GetInt(std::string_view key, int fallback = 0) const;
  // For a key that another writer keeps in the plain store: a plain int entry reads as it is,
  // anything else as GetInt reads it.
  int GetIntAcceptingPlain(std::string_view key, int fallback = 0) const;
  // The same reads for a value with a range: a value outside it is reported once (naming the
  // file and the key), taken out of the store and read as the fallback; the others are kept.
  int GetInt(std::string_view key, IntRange range, int fallback = 0) const;
  int GetIntAcceptingPlain(std::string_view key, IntRange range, int fallback = 0) const;
  // A value whose check also covers `binding`, the text of another value it goes with, so that
  // the pair cannot be taken apart unnoticed: deleting or changing the other value makes this
  // one read as tampered. A value written before it was bound still reads; an empty binding
  // binds nothing.
  int GetIntBoundTo(std::string_view key, std::string_view binding, IntRange range,
                    int fallback = 0) const;
  void SetIntBoundTo(std::string_view key, int value, std::string_view binding);
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // The first Set of an install creates its scrambling key in the plain store.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Saves the plain store, which holds the scrambled values and the install key.
  bool Save();

 private:
  // The value's bytes when the entry holds a sound value of the type; nothing when it is absent
  // or of another type. A tampered entry is reported and gives nothing.
  std::optional<std::string> Read(std::string_view key, char type,
                                  std::string_view binding = {}) const;
  void Write(std::string_view key, char type, std::string_view bytes,
             std::string_view binding = {});
  void BindInPlace(std::string_view key, const std::string& plain, std::string_view binding) const;
  int InRange(std::string_view key, int value, IntRange range, int fallback) const;
  std::optional<std::uint64_t> InstallKey() const;
  std::uint64_t InstallKeyForWriting();
  void ReportTampered(std::string_view key) const;

  Preferences& store_;
};

}  // namespace lanehold
