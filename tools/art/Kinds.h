#pragma once

#include <string>
#include <vector>

#include "art/Figure.h"
#include "art/Poses.h"
#include "art/Svg.h"

// The zombie kinds, each a figure made of parts with its pose tables and its frame canvas. Each
// is named as in the enemy table (<EnemyName>), drawn in Kind<id>.cpp.
namespace lanehold::art {

struct Kind {
  std::string id;  // "01" .. "09"
  Figure figure;
  PoseTables poses;
  double canvas = 200;  // every frame of the kind is canvas x canvas
  double ground = 186;  // the feet's line in every frame
  double hipX = 100;    // the hips' x in every frame (the body's centre line)
  Colour backdrop;      // behind the figure on its library card
};

Kind Shambler();    // 01: the plain zombie in a torn shirt
Kind Hardhat();     // 02: bigger and tougher, hard hat, overalls and a wrench
Kind Hothead();     // 03: smouldering lava skin and a flame crest; cannot be frozen
Kind Sprinter();    // 04: lean and fast, in sports gear
Kind RockLobber();  // 05: a sack of rocks and a throwing arm
Kind Bomber();      // 06: a dynamite vest with a lit fuse
Kind FuseBelly();   // 07: bloated and purple with glowing cracks; its corpse explodes
Kind Brute();       // 08: armoured, with a spiked club
Kind Jammer();      // 09: a radio pack with a dish and an antenna on its back

std::vector<Kind> AllKinds();

}  // namespace lanehold::art
