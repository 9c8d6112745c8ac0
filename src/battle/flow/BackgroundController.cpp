/*
 * Shows the backdrop picture that belongs to the level being played. `Awake` takes the hub's slot
 * and finds the root, camera and picture widget by name; `Start` then sets the texture on the
 * widget that `Awake` found.
 */
#include "battle/flow/BackgroundController.h"

#include "battle/flow/Battle.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(BackgroundController);

namespace {

GameObject* FindInScene(Engine& engine, std::string_view name) {
  for (const auto& root : engine.Roots()) {
    if (GameObject* found = Master::GetChildByName(root.get(), name)) return found;
  }
  return nullptr;
}

}  // namespace

std::string BackgroundController::BackgroundOfLevel(int level) {
  // The limits belong to the lower stage: level 15 still gives 1, 16 to 29 give 2, and 30 fails
  // both tests and gives 3.
  const int stage = level <= kLastLevelOfStage1 ? 1 : level <= kLastLevelOfStage2 ? 2 : 3;
  return "Textures/Background/bg_stage_" + std::to_string(stage);
}

void BackgroundController::Awake() {
  Master::RegisterIfEmpty(Battle::Background, *this);
  GameObject* root = FindInScene(GetEngine(), "Background Root");
  if (!root) {
    Log::Error("background: expected an object \"Background Root\" in the scene");
    return;
  }
  backgroudRoot = root->SelfRef();
  myCamera = Master::GetComponentOfChild<Camera>(root, "Camera");
  backgroundTexture = Master::GetComponentOfChild<TextureWidget>(root, "BG");
}

void BackgroundController::Start() {
  // Without a level table the backdrop is that of level 1.
  const int level = Tables::LevelData ? Tables::LevelData->currentLevel : 1;
  if (backgroundTexture) backgroundTexture->texture = BackgroundOfLevel(level);
}

}  // namespace lanehold
