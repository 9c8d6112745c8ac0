/*
 * Pairs each resource path with the function that synthesises its sound, and turns one such entry
 * into finished samples. Catalogue only builds the list; synthesis starts when Render calls an
 * entry's make. Render then works in place on the returned buffer: clean-up steps for effects,
 * peak normalising for all kinds, and a loudness cap for effects and loops. The order matters,
 * since each step relies on the levels and length left by the one before.
 */
#include "sound/Catalogue.h"

#include <cmath>

#include "sound/Filter.h"
#include "sound/Sounds.h"

namespace lanehold::sound {
namespace {

std::string ShootPath(int unit, bool upgraded) {
  const std::string id = (unit < 10 ? "0" : "") + std::to_string(unit);
  return "Audios/Sounds/UnitShoots/snd_unitShoot_" + id + (upgraded ? "_upgraded" : "");
}

void AddWeapons(std::vector<SoundEntry>& entries) {
  using Weapon = Samples (*)(bool);
  // Position decides the unit number: Pistol is unit 1 and Tesla unit 8. Reordering the array
  // moves sounds to other files, and a new weapon also needs the loop bound raised.
  const Weapon weapons[] = {Pistol, Pitchfork,    Rifle,          Shotgun,
                            Cannon, Flamethrower, RocketLauncher, Tesla};
  for (int unit = 1; unit <= 8; ++unit) {
    const Weapon weapon = weapons[unit - 1];
    // Captures the pointer by value, since weapon is gone by the time make runs.
    entries.push_back(
        {ShootPath(unit, false), SoundKind::Effect, [weapon] { return weapon(false); }});
    entries.push_back(
        {ShootPath(unit, true), SoundKind::Effect, [weapon] { return weapon(true); }});
  }
}

void RemoveDc(Samples& samples) {
  OnePoleHighPass dcBlocker(20.0);
  for (float& sample : samples) sample = dcBlocker.Process(sample);
}

float Rms(const Samples& samples) {
  double sum = 0.0;
  for (const float sample : samples) sum += static_cast<double>(sample) * sample;
  return samples.empty() ? 0.0f
                         : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Steady tones reach a far higher average level than bangs at the same peak; this keeps a
// square-wave beep from shouting over the battle.
void LimitLoudness(Samples& samples, float maxRmsDb) {
  // Converts decibels to an amplitude ratio: -11 dB gives about 0.28, so a tone with an RMS of
  // 0.56 is halved. Silence returns early below, so the division never sees a zero rms.
  const float limit = std::pow(10.0f, maxRmsDb / 20.0f);
  const float rms = Rms(samples);
  if (rms <= limit) return;
  for (float& sample : samples) sample *= limit / rms;
}

}  // namespace

std::vector<SoundEntry> Catalogue() {
  const auto effect = [](const char* name, Samples (*make)()) {
    return SoundEntry{std::string("Audios/Sounds/") + name, SoundKind::Effect, make};
  };
  const auto music = [](const char* name, Samples (*make)()) {
    return SoundEntry{std::string("Audios/Musics/") + name, SoundKind::Music, make};
  };
  std::vector<SoundEntry> entries = {
      effect("snd_click", Click),
      effect("snd_showHideDialog", ShowHideDialog),
      effect("snd_transition", Transition),
      effect("snd_buy", Buy),
      effect("snd_getReward", GetReward),
      effect("snd_unlockUnit", UnlockUnit),
      effect("snd_specialDialog", SpecialDialog),
      effect("snd_victory_2", Victory),
      effect("snd_defeat", Defeat),
      effect("snd_showStar", ShowStar),
      effect("snd_ready", Ready),
      effect("snd_go", Go),
      effect("snd_showLevelTitle", ShowLevelTitle),
      effect("snd_getGold", GetGold),
      effect("snd_unitSet1", UnitSet1),
      effect("snd_unitSet2", UnitSet2),
      effect("snd_unitUpgrading", UnitUpgrading),
      effect("snd_unitReload", UnitReload),
      effect("snd_unitNeedReload", UnitNeedReload),
      effect("snd_unitDead", UnitDead),
      effect("snd_freeze", Freeze),
      effect("snd_explosion", Explosion),
      effect("snd_skill03_airplane", Airplane),
      effect("snd_zombieDead1", ZombieDead1),
      effect("snd_zombieDead2", ZombieDead2),
      effect("snd_zombieDead3", ZombieDead3),
      effect("snd_enemy05_attack", RockThrow),
      effect("snd_countdownBomb", CountdownBomb),
      {"Audios/Sounds/snd_enemy09_jamming", SoundKind::Loop, JammerHum},
      music("bg_menu", MenuMusic),
      music("bg_gameplay_1", BattleMusic1),
      music("bg_gameplay_2", BattleMusic2),
      music("bg_ending", EndingMusic),
  };
  AddWeapons(entries);
  return entries;
}

void TrimSilentTail(Samples& samples, float thresholdDb) {
  // Measured against the buffer's own peak, so quiet sounds keep their tails too: -54 dB is about
  // 0.002 of the peak.
  const float threshold = Peak(samples) * std::pow(10.0f, thresholdDb / 20.0f);
  std::size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) <= threshold) --end;
  samples.resize(end);
}

Samples Render(const SoundEntry& entry) {
  Samples samples = entry.make();
  if (entry.kind == SoundKind::Effect) {
    // An offset left in place could hold the tail above the trimming threshold, and fading before
    // trimming would spend the fade-out on samples about to be cut.
    RemoveDc(samples);
    TrimSilentTail(samples, -54.0f);
    ApplyFades(samples, 0.002, 0.02);
  }
  // Follows the fades because they can lower the peak. The loudness cap comes last and only turns
  // down, so nothing scales its result up again.
  NormalisePeak(samples, -1.0f);
  if (entry.kind != SoundKind::Music) LimitLoudness(samples, -11.0f);
  return samples;
}

}  // namespace lanehold::sound
