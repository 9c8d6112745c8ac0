/*
 * Turns melody and drum text into a Pattern: notes with a start step and a length, plus the total
 * step count. ParseMelody splits the text into words, splits a word into chord notes and converts
 * each name to a number, while ParseDrums reads single characters. In both, the running step count
 * serves as the start of the next note and as the position in error messages, so rests must
 * advance it and bar lines must not.
 */
#include "sound/Pattern.h"

#include <cctype>
#include <stdexcept>

namespace lanehold::sound {
namespace {

// The words are views into text, so its storage must outlive them.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    std::size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    // Trailing whitespace leaves end equal to at; the test keeps an empty word out.
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::vector<std::string_view> SplitChord(std::string_view token) {
  std::vector<std::string_view> names;
  std::size_t start = 0;
  // The "<=" lets a trailing plus yield an empty last name, so "C4+" is rejected by ParseNoteName
  // instead of passing as "C4".
  while (start <= token.size()) {
    const std::size_t plus = token.find('+', start);
    const std::size_t end = plus == std::string_view::npos ? token.size() : plus;
    names.push_back(token.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

int SemitoneOfLetter(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return -1;
  }
}

[[noreturn]] void Reject(std::string_view what, std::string_view token, int step) {
  throw std::invalid_argument(std::string(what) + " \"" + std::string(token) + "\" at step " +
                              std::to_string(step));
}

}  // namespace

int ParseNoteName(std::string_view name) {
  const auto bad = [&] {
    throw std::invalid_argument("not a note name: \"" + std::string(name) + "\"");
  };
  if (name.size() < 2) bad();
  int semitone = SemitoneOfLetter(name[0]);
  if (semitone < 0) bad();
  std::size_t at = 1;
  // An accidental shifts by one even across the octave: "Cb4" is 60 - 1 = 59.
  if (name[at] == '#' || name[at] == 'b') {
    semitone += name[at] == '#' ? 1 : -1;
    ++at;
  }
  // The length is tested first, so "F#" fails before a read past its end. Octaves are a single
  // digit, 0 to 9.
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) bad();
  const int octave = name[at] - '0';
  // "F#3" gives 12 * 4 + 6 = 54.
  return 12 * (octave + 1) + semitone;
}

Pattern ParseMelody(std::string_view text) {
  Pattern pattern;
  // Indices are kept, not pointers, because adding notes may move the vector's storage.
  std::vector<std::size_t> sounding;  // indices of the notes a "-" would extend
  for (const std::string_view token : SplitWords(text)) {
    // Skipping the bar line leaves the sounding notes alone, so a hold can cross it: "C4+E4 | - ."
    // makes two notes of 2 steps in a pattern of 3.
    if (token == "|") continue;
    if (token == "-") {
      if (sounding.empty()) Reject("hold without a note before it", token, pattern.steps);
      for (const std::size_t index : sounding) ++pattern.notes[index].steps;
    } else if (token == ".") {
      // After a rest nothing can be held, so a "-" that follows it throws.
      sounding.clear();
    } else {
      sounding.clear();
      for (const std::string_view name : SplitChord(token)) {
        try {
          pattern.notes.push_back({pattern.steps, 1, ParseNoteName(name), 1.0f});
        } catch (const std::invalid_argument&) {
          // Rethrown with the whole chord token and its step, counted from 0, which ParseNoteName
          // cannot know.
          Reject("bad note", token, pattern.steps);
        }
        sounding.push_back(pattern.notes.size() - 1);
      }
    }
    ++pattern.steps;
  }
  return pattern;
}

Pattern ParseDrums(std::string_view text) {
  Pattern pattern;
  for (const char c : text) {
    // Tabs are not in this list and are rejected below, unlike in melody text.
    if (c == ' ' || c == '|' || c == '\n') continue;
    switch (c) {
      case 'X':
        // Hits last one step and differ only in velocity; the note number is a fixed 0.
        pattern.notes.push_back({pattern.steps, 1, 0, 1.0f});
        break;
      case 'x':
        pattern.notes.push_back({pattern.steps, 1, 0, 0.75f});
        break;
      case 'o':
        pattern.notes.push_back({pattern.steps, 1, 0, 0.4f});
        break;
      case '.':
        break;
      default:
        Reject("bad drum hit", std::string_view(&c, 1), pattern.steps);
    }
    ++pattern.steps;
  }
  return pattern;
}

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    out += text;
    out += ' ';
  }
  return out;
}

}  // namespace lanehold::sound
