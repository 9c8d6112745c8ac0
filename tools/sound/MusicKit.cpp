/*
 * Builds the note texts that Pattern.h parses and wraps the parsed result into a Part for the
 * sequencer. A chord list and a one-bar rhythm go through BassLine, PadLine or ArpeggioLine to
 * become one long text, which MelodyPart then parses. Spaces around tokens and bar lines matter
 * throughout, because the melody parser splits on whitespace alone.
 */
#include "sound/MusicKit.h"

#include <sstream>

namespace lanehold::sound {
namespace {

// A chord held for a number of steps: "A3+C4+E4 - - -".
std::string Held(std::string_view chord, int steps) {
  std::string out(chord);
  for (int i = 1; i < steps; ++i) out += " -";
  // The trailing space keeps the next token apart; without it the caller's bar line would give
  // "-|", which is no valid token.
  return out + ' ';
}

}  // namespace

std::string Bars(std::initializer_list<std::string_view> bars) {
  std::string out;
  for (const std::string_view bar : bars) {
    out += bar;
    out += " | ";
  }
  return out;
}

std::string Fill(std::string_view rhythm, Names names) {
  std::istringstream tokens{std::string(rhythm)};
  std::string out;
  std::string token;
  while (tokens >> token) {
    for (const auto& [placeholder, note] : names) {
      if (token == placeholder) {
        // Stop at the first match: the token now holds a note, which must not be compared with the
        // remaining placeholders.
        token = note;
        break;
      }
    }
    out += token;
    out += ' ';
  }
  return out;
}

std::string BassLine(std::span<const Harmony> chords, std::string_view rhythm) {
  std::string text;
  for (const Harmony& chord : chords) {
    text += Fill(rhythm, {{"R", chord.root}, {"V", chord.fifth}, {"O", chord.octave}});
    text += "| ";
  }
  return text;
}

std::string PadLine(std::span<const Harmony> chords, int stepsPerBar) {
  std::string text;
  for (const Harmony& chord : chords) text += Held(chord.voicing, stepsPerBar) + "| ";
  return text;
}

std::string ArpeggioLine(std::span<const Harmony> chords, std::string_view rhythm) {
  std::string text;
  for (const Harmony& chord : chords) {
    std::istringstream spelled{std::string(chord.arpeggio)};
    std::string tones[4];
    // Reads four tones separated by spaces, so the chord must supply one for each placeholder the
    // rhythm uses; a tone left empty would drop its step from the bar.
    for (std::string& tone : tones) spelled >> tone;
    text += Fill(rhythm, {{"a", tones[0]}, {"b", tones[1]}, {"c", tones[2]}, {"d", tones[3]}});
    text += "| ";
  }
  return text;
}

std::string Join(std::span<const std::string_view> bars) {
  std::string text;
  for (const std::string_view bar : bars) {
    text += bar;
    text += " | ";
  }
  return text;
}

Part MelodyPart(std::string name, Instrument instrument, std::string_view text, int stepsPerBeat,
                float gain) {
  Part part;
  part.name = std::move(name);
  part.instrument = std::move(instrument);
  // Text errors surface here as std::invalid_argument, before anything is rendered.
  part.pattern = ParseMelody(text);
  part.stepsPerBeat = stepsPerBeat;
  part.gain = gain;
  return part;
}

Part DrumPart(std::string name, Instrument instrument, std::string_view text, float gain) {
  Part part;
  part.name = std::move(name);
  part.instrument = std::move(instrument);
  part.pattern = ParseDrums(text);
  // Drum texts are fixed at four characters per beat, so 64 beats take 256 characters.
  part.stepsPerBeat = 4;
  part.gain = gain;
  return part;
}

Part WithEcho(Part part, double beats, float feedback, float mix) {
  // The delay stays in beats until RenderPart converts it, so it follows the song's tempo: 0.75
  // beats at 128 per minute is about 0.35 seconds.
  part.echoBeats = beats;
  part.echoFeedback = feedback;
  part.echoMix = mix;
  return part;
}

}  // namespace lanehold::sound
