#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "sound/Instruments.h"
#include "sound/Sequencer.h"

// Shared pieces of the four music loops: pattern helpers and the instrument sounds.
namespace lanehold::sound {

// Bars (or any pattern pieces) joined into one pattern text.
std::string Bars(std::initializer_list<std::string_view> bars);

// A rhythm whose placeholder tokens are replaced by notes, e.g. Fill("R . V O", {{"R", "A2"},
// {"V", "E3"}, {"O", "A3"}}). One rhythm then serves every chord of a progression.
using Names = std::initializer_list<std::pair<std::string_view, std::string_view>>;
std::string Fill(std::string_view rhythm, Names names);

// One chord of a progression, spelled for each kind of part that follows the harmony.
struct Harmony {
  std::string_view voicing;  // notes sounding together, for pads and stabs: "A3+C4+E4"
  std::string_view root;     // bass notes
  std::string_view fifth;
  std::string_view octave;
  std::string_view arpeggio;  // four tones, low to high, for broken chords: "A4 C5 E5 A5"
};

// One bar per chord: the bass rhythm with R, V and O standing for root, fifth and octave.
std::string BassLine(std::span<const Harmony> chords, std::string_view rhythm);
// One bar per chord: the chord held for the whole bar.
std::string PadLine(std::span<const Harmony> chords, int stepsPerBar);
// One bar per chord: the rhythm with a, b, c and d standing for the four arpeggio tones.
std::string ArpeggioLine(std::span<const Harmony> chords, std::string_view rhythm);
// Written-out bars joined into one pattern.
std::string Join(std::span<const std::string_view> bars);

Part MelodyPart(std::string name, Instrument instrument, std::string_view text, int stepsPerBeat,
                float gain);
Part DrumPart(std::string name, Instrument instrument, std::string_view text, float gain);

// A tempo-synced echo on a part.
Part WithEcho(Part part, double beats, float feedback, float mix);

}  // namespace lanehold::sound
