/*
 * Pairs the path of each picture with a function that draws it, in one flat list. The drawing
 * functions named here run when an entry is called, not while the list is built, so the callables
 * capture what they need by value and stay usable after the loops have ended. Paths count from 0
 * for animation frames but from 1 for map tiles and ending slides.
 */
#include "art/Catalogue.h"

#include <memory>
#include <string>

#include "art/Backgrounds.h"
#include "art/Cards.h"
#include "art/Decorations.h"
#include "art/Effects.h"
#include "art/Ending.h"
#include "art/Kinds.h"
#include "art/MenuMap.h"
#include "art/UnitCatalogue.h"

namespace lanehold::art {

namespace {

struct AnimationFolder {
  Animation animation;
  const char* name;
};
// The names become folder names in the picture paths, so changing one moves that animation's
// frames.
constexpr AnimationFolder kAnimations[] = {{Animation::Idle, "Idle"},
                                           {Animation::Walk, "Walk"},
                                           {Animation::Attack, "Attack"},
                                           {Animation::Dead, "Dead"}};

Document Frame(const Kind& kind, Animation animation, int frame) {
  // The index is not checked here; AddEnemy keeps it in range by counting the poses of the same
  // animation.
  const Pose& pose = kind.poses.For(animation)[static_cast<std::size_t>(frame)];
  Document document(kind.canvas, kind.canvas);
  document.Add(Render(kind.figure, pose, {animation, frame, pose.prop}, kind.hipX, kind.ground));
  return document;
}

// The lambdas share ownership of one Kind, which therefore lives as long as any picture made from
// it and is not copied per frame.
void AddEnemy(std::vector<Picture>& pictures, std::shared_ptr<const Kind> kind) {
  const std::string folder = "Textures/Characters/Enemies/Enemy_" + kind->id + "/";
  for (const AnimationFolder& entry : kAnimations) {
    const Animation animation = entry.animation;
    const int frames = static_cast<int>(kind->poses.For(animation).size());
    for (int frame = 0; frame < frames; ++frame) {
      // For id "05" the first walking frame becomes "Textures/Characters/Enemies/Enemy_05/Walk/0".
      pictures.push_back({folder + entry.name + "/" + std::to_string(frame),
                          [kind, animation, frame] { return Frame(*kind, animation, frame); }});
    }
  }
  pictures.push_back({folder + "Card", [kind] { return Card(*kind); }});
  pictures.push_back({folder + "Card_Lock", [kind] { return LockedCard(*kind); }});
}

void AddEffects(std::vector<Picture>& pictures) {
  const std::string enemies = "Textures/Characters/Enemies/";
  AddSequence(pictures, enemies + "Enemy_05/Attack/Rocks", kRockFrames, FlyingRock);
  AddSequence(pictures, enemies + "Enemy_09/Wifi", kWaveFrames, JammingWave);
  AddSequence(pictures, "Textures/Effects/Explosion", kExplosionFrames, Explosion);
  AddSequence(pictures, enemies + "Enemy_06/Blast", kBlastFrames, BomberBlast);
  pictures.push_back({enemies + "General/shadow", GroundShadow});
  pictures.push_back({enemies + "Critical", CriticalMarker});
  pictures.push_back({enemies + "FreezeEffect", FreezeBlock});
  pictures.push_back({enemies + "CanNotEffectSkill2", FreezeImmune});
  pictures.push_back({"Textures/UI/Battle/health_bar_bg", HealthBarGroove});
  pictures.push_back({"Textures/UI/Battle/health_bar_fill", HealthBarFill});
}

}  // namespace

void AddSequence(std::vector<Picture>& pictures, const std::string& folder, int frames,
                 Document (*draw)(int)) {
  // A count of zero adds nothing. The frame number is captured by value, so each entry keeps its
  // own.
  for (int frame = 0; frame < frames; ++frame) {
    pictures.push_back(
        {folder + "/" + std::to_string(frame), [draw, frame] { return draw(frame); }});
  }
}

std::vector<Picture> Catalogue() {
  std::vector<Picture> pictures;
  AddSkillPictures(pictures);
  // The vector from AllKinds lives until the loop ends, so its kinds can be moved out one by one
  // instead of copied.
  for (Kind& kind : AllKinds()) AddEnemy(pictures, std::make_shared<const Kind>(std::move(kind)));
  pictures.push_back({"Textures/Characters/Enemies/Card_Lock_10", MysteryCard});
  AddEffects(pictures);
  pictures.push_back({"Textures/Background/bg_stage_1", FarmBackdrop});
  pictures.push_back({"Textures/Background/bg_stage_2", TownBackdrop});
  pictures.push_back({"Textures/Background/bg_stage_3", GraveyardBackdrop});
  // Tiles are drawn from 0 but named from 1: MapTile(0) becomes map_1.
  for (int tile = 0; tile < kMapTiles; ++tile) {
    pictures.push_back(
        {"Textures/UI/Menu/Map/map_" + std::to_string(tile + 1), [tile] { return MapTile(tile); }});
  }
  pictures.push_back({"Textures/Decorations/cloud_1", CloudWide});
  pictures.push_back({"Textures/Decorations/cloud_2", CloudTall});
  AddSequence(pictures, "Textures/Decorations/Bird", kWingFrames, Bird);
  AddSequence(pictures, "Textures/Decorations/Crow", kWingFrames, Crow);
  AddUnitPictures(pictures);
  // EndingSlide accepts 0 to 2 and throws on other numbers, but not until the entry is drawn, so
  // kEndingSlides has to agree with its switch.
  for (int slide = 0; slide < kEndingSlides; ++slide) {
    pictures.push_back({"Textures/UI/Ending/slide_" + std::to_string(slide + 1),
                        [slide] { return EndingSlide(slide); }});
  }
  return pictures;
}

}  // namespace lanehold::art
