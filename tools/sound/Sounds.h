#pragma once

#include "sound/Buffer.h"

// One function per sound of the game. Each returns the raw mix; the catalogue fades and
// normalises it before writing.
namespace lanehold::sound {

// Menus and dialogs.
Samples Click();
Samples ShowHideDialog();
Samples Transition();
Samples Buy();
Samples GetReward();
Samples UnlockUnit();
Samples SpecialDialog();
Samples Victory();
Samples Defeat();
Samples ShowStar();
Samples Ready();
Samples Go();
Samples ShowLevelTitle();

// The battlefield.
Samples GetGold();
Samples UnitSet1();
Samples UnitSet2();
Samples UnitUpgrading();
Samples UnitReload();
Samples UnitNeedReload();
Samples UnitDead();
Samples Freeze();
Samples Explosion();
Samples Airplane();
Samples ZombieDead1();
Samples ZombieDead2();
Samples ZombieDead3();
Samples RockThrow();
Samples CountdownBomb();
// Loops seamlessly.
Samples JammerHum();

// Weapons, in unit order 1..8: twin pistols, pitchfork, rifle (upgraded: a laser beam),
// shotgun, cannon, flamethrower, rocket launcher, tesla coil.
Samples Pistol(bool upgraded);
Samples Pitchfork(bool upgraded);
Samples Rifle(bool upgraded);
Samples Shotgun(bool upgraded);
Samples Cannon(bool upgraded);
Samples Flamethrower(bool upgraded);
Samples RocketLauncher(bool upgraded);
Samples Tesla(bool upgraded);

// Music loops.
Samples MenuMusic();
Samples BattleMusic1();
Samples BattleMusic2();
Samples EndingMusic();

}  // namespace lanehold::sound
