#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/Ref.h"

namespace lanehold {

class Component;
class ResourceStore;
class SpriteRenderer;
class TextureWidget;

// The picture a frame animation draws on: a sprite renderer (frames are sprites) or a texture
// widget (frames are textures). Frames are images by resource path either way.
using AnimationImage = std::variant<Ref<SpriteRenderer>, Ref<TextureWidget>>;

// What a frame animation carries from one step to the next (Master::PlayAnimation starts one).
struct AnimationRun {
  // Which of the two it is tells whether the frames are sprites or textures.
  AnimationImage imageComponent;
  // The frames in play order; indices below are positions in it, not the numbers in the names.
  std::shared_ptr<const std::vector<std::string>> listTextures;
  int startIndex = -1;  // first frame of the range; negative plays the whole list
  int endIndex = -1;    // last frame of the range, included; unused for the whole list
  int index = 0;        // the next frame to show
  float delay = 0;      // game seconds between two steps
  bool isLoop = false;
  std::function<void()> onComplete;    // after the last step of a run that does not loop
  std::optional<Ref<Component>> host;  // hosts the steps; the hub when none is given
  // Game time the last step was due (none before the first): each step is due `delay` after
  // the one before, so waiting for whole frames never adds up over a run.
  std::optional<double> due;
};

// The images of a folder ordered by the whole numbers that name them ("1", "2", "10"), made once
// per resource store. Images whose names are not whole numbers are left out, and a folder without
// numbered images gives an empty list; either is reported once in the log.
std::shared_ptr<const std::vector<std::string>> NumberedFrames(ResourceStore& resources,
                                                               std::string_view folder);

}  // namespace lanehold
