// Enemy09, the Jammer: it never strikes; standing, it blocks the unit cards.
#pragma once

#include "battle/effects/EffectFrames.h"
#include "battle/zombies/EnemyController.h"

namespace lanehold {

class AudioSource;

// The jammer: it never strikes. Once it has walked to local x 490 it stands there and jams:
// its waves show, its sound loops and the unit cards are blocked. A freeze cuts the jam for its
// duration; death ends it.
class Enemy09 : public EnemyController {
 public:
  // Where it stops, along x in the coordinates of the enemies' root.
  static constexpr float kJamX = 490;
  static constexpr FrameRun kWaveFrames{"Textures/Characters/Enemies/Enemy_09/Wifi", 0, 9, 0.05f,
                                        true};

  bool isPlayedSound = false;
  Ref<AudioSource> audioSource;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void AttackController() override;
  void Dead() override;

 private:
  void Jam(bool on);
  void StopSound();

  bool jamming_ = false;  // as last logged
  bool wavesStarted_ = false;
};

}  // namespace lanehold
