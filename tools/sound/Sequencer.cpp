/*
 * Renders a Song into one buffer of exactly the loop's length. RenderLoop first checks that the
 * patterns fit, then renders each part into its own loop with its gain and echo, sums the loops
 * and filters the sum.
 */
#include "sound/Sequencer.h"

#include <stdexcept>

#include "sound/Filter.h"
#include "sound/Oscillator.h"

namespace lanehold::sound {
namespace {

void CheckSpansLoop(const Song& song, const Part& part) {
  // 64 beats at 2 steps per beat need 128 steps, trailing rests included.
  const int expected = song.beats * part.stepsPerBeat;
  if (part.pattern.steps != expected) {
    throw std::invalid_argument(song.name + ", part " + part.name + ": pattern has " +
                                std::to_string(part.pattern.steps) + " steps, the loop needs " +
                                std::to_string(expected));
  }
}

Samples RenderPart(const Song& song, const Part& part, std::size_t loopSamples) {
  const double stepSeconds = 60.0 / song.beatsPerMinute / part.stepsPerBeat;
  Samples loop(loopSamples, 0.0f);
  for (const PatternNote& note : part.pattern.notes) {
    const NoteEvent event{note.steps * stepSeconds, NoteFrequency(note.midiNote), note.velocity};
    // The start is computed from the step number, not summed up note by note, so rounding to whole
    // samples does not build up over the loop.
    MixWrapped(loop, part.instrument(event), SampleCount(note.step * stepSeconds), part.gain);
  }
  // The echo runs over the finished loop, so it hears all the notes of this part and none of the
  // others.
  if (part.echoMix > 0.0f) {
    Echo echo(part.echoBeats * 60.0 / song.beatsPerMinute, part.echoFeedback, part.echoMix);
    ProcessCyclic(loop, [&echo](float sample) { return echo.Process(sample); });
  }
  return loop;
}

}  // namespace

double LoopSeconds(const Song& song) {
  return song.beats * 60.0 / song.beatsPerMinute;
}

Samples RenderLoop(const Song& song) {
  // All parts are checked before the first is rendered, so a bad pattern fails early.
  for (const Part& part : song.parts) CheckSpansLoop(song, part);
  Samples mix(SampleCount(LoopSeconds(song)), 0.0f);
  for (const Part& part : song.parts) MixWrapped(mix, RenderPart(song, part, mix.size()), 0);
  OnePoleHighPass dcBlocker(25.0);
  ProcessCyclic(mix, [&dcBlocker](float sample) { return dcBlocker.Process(sample); });
  return mix;
}

}  // namespace lanehold::sound
