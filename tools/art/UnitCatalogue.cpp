/*
 * Lists the pictures of the player's side as pairs of a path and a function that draws it. Nothing
 * is drawn while the list is built: the entries hold copies or shared ownership of what they need,
 * so they stay valid after these functions return. Each unit kind is moved into a shared pointer
 * used by all its entries, and numbered frames get their index as the last part of the path. The
 * order of the calls sets the order of the list.
 */
#include "art/UnitCatalogue.h"

#include <memory>

#include "art/Bullets.h"
#include "art/Coin.h"
#include "art/UnitCards.h"
#include "art/UnitOverlay.h"
#include "art/UnitRig.h"

namespace lanehold::art {

namespace {

struct StateFolder {
  UnitState state;
  const char* name;
  int frames;
};
// One row per animation folder. The frame count decides how many pictures are listed, so it must
// agree with the poses UnitFrame can draw for that state.
constexpr StateFolder kStates[] = {{UnitState::Idle, "Idle", kUnitIdleFrames},
                                   {UnitState::Shoot, "Shoot", kUnitShootFrames},
                                   {UnitState::Reload, "Reload", kUnitReloadFrames},
                                   {UnitState::Dead, "Dead", kUnitDeadFrames}};

const std::string kUnits = "Textures/Characters/Units/";

// Adds two full sets of frames, normal and upgraded, then two icons and one card. Taking the
// pointer by value lets each lambda share ownership, so the kind lives as long as any of its
// pictures.
void AddUnit(std::vector<Picture>& pictures, std::shared_ptr<const UnitKind> kind) {
  const std::string folder = kUnits + "Unit_" + kind->id + "/";
  for (const bool upgraded : {false, true}) {
    const std::string set = folder + (upgraded ? "Upgrade/" : "Normal/");
    for (const StateFolder& entry : kStates) {
      for (int frame = 0; frame < entry.frames; ++frame) {
        // The state is copied out of the table row and the loop variables are captured by value,
        // as they have moved on by the time the picture is drawn. Frame 2 of an upgraded unit's
        // shooting ends in "Upgrade/Shoot/2".
        pictures.push_back({set + entry.name + "/" + std::to_string(frame),
                            [kind, upgraded, state = entry.state, frame] {
                              return UnitFrame(*kind, upgraded, state, frame);
                            }});
      }
    }
  }
  pictures.push_back({folder + "Icon", [kind] { return UnitIcon(*kind, false); }});
  pictures.push_back({folder + "Icon_Upgrade", [kind] { return UnitIcon(*kind, true); }});
  pictures.push_back({folder + "Card", [kind] { return UnitCard(*kind); }});
}

// Numbers run from 0 to frames - 1, and a count of zero adds nothing. Each entry keeps its own
// copy of `draw`, so the caller's object may go away.
void AddFrames(std::vector<Picture>& pictures, const std::string& folder, int frames,
               FrameDrawing draw) {
  for (int frame = 0; frame < frames; ++frame) {
    pictures.push_back(
        {folder + "/" + std::to_string(frame), [draw, frame] { return draw(frame); }});
  }
}

void AddBullets(std::vector<Picture>& pictures) {
  for (const BulletLook& bullet : AllBullets()) {
    const std::string folder = "Textures/Bullets/" + bullet.name;
    // The fly and hit functions are passed by value, so no entry refers back to `bullet` after the
    // loop.
    AddFrames(pictures, folder + "/Fly", bullet.flyFrames, bullet.fly);
    AddFrames(pictures, folder + "/Hit", bullet.hitFrames, bullet.hit);
  }
  AddFrames(pictures, "Textures/Bullets/HitSpark", kHitSparkFrames, HitSpark);
}

void AddCardRow(std::vector<Picture>& pictures) {
  pictures.push_back({kUnits + "UnitIconLock", LockedUnitIcon});
  pictures.push_back({kUnits + "unit_lock", LockedUnitPortrait});
  const std::string card = "Textures/UI/Battle/UnitCard/";
  pictures.push_back({card + "Frame", CardSlotFrame});
  pictures.push_back({card + "Price", CardPricePlate});
  pictures.push_back({card + "BGCountdown", CardCountdown});
  pictures.push_back({card + "BlockByEnemy", CardBlocked});
}

void AddOverlay(std::vector<Picture>& pictures) {
  const std::string general = kUnits + "General/";
  pictures.push_back({general + "HealthBarBack", UnitHealthBarBack});
  pictures.push_back({general + "HealthBarFill", UnitHealthBarFill});
  pictures.push_back({general + "ShootBarBack", ShootBarBack});
  pictures.push_back({general + "ShootBarFill", ShootBarFill});
  pictures.push_back({general + "UpgradeBarBack", UpgradeBarBack});
  pictures.push_back({general + "UpgradeBarFill", UpgradeBarFill});
  pictures.push_back({general + "ReloadAlert", ReloadAlert});
  pictures.push_back({general + "UpgradeAlert", UpgradeAlert});
  pictures.push_back({general + "FreezeEffect", UnitFreezeEffect});
  pictures.push_back({general + "UpgradePrice", UpgradePricePlate});
}

}  // namespace

// Builds every kind afresh on each call and returns them by value, so the caller may change or
// move them. The order here is the order in which their pictures are listed.
std::vector<UnitKind> AllUnitKinds() {
  return {TwinGunner(), PitchforkFarmer(), Rifleman(),  Shotgunner(),
          Cannoneer(),  Flamer(),          Rocketeer(), TeslaEngineer()};
}

void AddUnitPictures(std::vector<Picture>& pictures) {
  // The returned vector lives until the loop ends, and its elements are not const, so each kind
  // can be moved into its shared pointer instead of copied. A moved kind must not be read again in
  // the loop.
  for (UnitKind& kind : AllUnitKinds()) {
    AddUnit(pictures, std::make_shared<const UnitKind>(std::move(kind)));
  }
  AddCardRow(pictures);
  AddOverlay(pictures);
  AddBullets(pictures);
  AddFrames(pictures, "Textures/Battle/GoldDrop", kCoinFrames, GoldDrop);
  pictures.push_back({"Textures/Battle/position_icon", PositionMarker});
}

}  // namespace lanehold::art
