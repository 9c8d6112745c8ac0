/*
 * Every lookup hands its own layer name to the one shared search, CameraDrawing, and stores no
 * pointer here, so callers ask again when needed and must handle nullptr.
 */
#include "core/GameCameras.h"

#include "platform/render/SceneRenderer.h"

namespace lanehold {

Camera* GameCameras::Battle(Engine& engine) {
  return CameraDrawing(engine, kBattleLayer);
}

Camera* GameCameras::CardRow(Engine& engine) {
  return CameraDrawing(engine, kCardRowLayer);
}

Camera* GameCameras::Screen(Engine& engine) {
  return CameraDrawing(engine, kScreenLayer);
}

Camera* GameCameras::Background(Engine& engine) {
  return CameraDrawing(engine, kBackgroundLayer);
}

Camera* GameCameras::Dialog(Engine& engine) {
  return CameraDrawing(engine, kDialogLayer);
}

}  // namespace lanehold
