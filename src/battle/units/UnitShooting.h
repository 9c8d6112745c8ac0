#pragma once

namespace lanehold {

class UnitController;

// A unit's gun between its shots: whether a zombie of its lane is in reach, the countdown to
// the next shot, whether the first shot since a zombie came into reach has gone, and the empty
// magazine's cue (the alert, its sound and the reload tutorial) and reload. The unit owns this;
// each call is handed the unit it belongs to.
class UnitShooting {
 public:
  // The shooting tick (every timeUpdate): the first shot after a zombie comes into reach, or
  // after a reload, is immediate; later ones wait for the countdown.
  void Tick(UnitController& unit);
  // The reload cue's tick (every timeUpdate): shown, with its sound once, while the magazine is
  // empty and no reload runs.
  void CueTick(UnitController& unit);
  // Plays the reload; once it has played the magazine is full and the next shot immediate.
  void Reload(UnitController& unit);

  // A zombie was in reach at the last tick.
  bool InReach() const { return inReach_; }
  // Not dead, a zombie in reach, not frozen and, when `refuseWhileShooting`, not held by the
  // last shot's animation. That one holds back only a shot that comes early (the first after a
  // zombie came into reach): once the wait to the next shot has run out, the new shot cuts a
  // shot animation still playing.
  bool CanFire(const UnitController& unit, bool refuseWhileShooting) const;
  // The wait to the next shot starts again.
  void RestartCountdown(const UnitController& unit) { timeToShoot_ = Wait(unit); }
  // The wait to the next shot as AttackSpeed gives it, and the time the countdown takes to run
  // it out (whole steps of timeUpdate).
  static float Wait(const UnitController& unit);
  static float Interval(const UnitController& unit);

 private:
  void CheckInReach(const UnitController& unit);
  bool FindsZombieInReach(const UnitController& unit) const;

  float timeToShoot_ = 0;
  bool inReach_ = false;
  bool firstShotFired_ = false;
  bool reloadCueGiven_ = false;
};

}  // namespace lanehold
