#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lanehold {

class ResourceStore;

// One named state of an animation file: sprites shown one after another at a fixed rate.
struct AnimationClip {
  std::string name;
  float framesPerSecond = 0;  // above 0
  bool loop = true;
  std::vector<std::string> frames;  // sprite resource paths, at least one

  // Seconds of one play.
  double Length() const { return static_cast<double>(frames.size()) / framesPerSecond; }
  // The frame shown `seconds` into the state: wrapping for a loop, held on the last otherwise.
  const std::string& FrameAt(double seconds) const;
};

// The states of one `Animations/<name>.anim` file, in file order; the first is the default.
//
//   <Animation>
//     <State name="Walk" fps="10" loop="true">   <!-- loop is optional, true by default -->
//       <Frame sprite="Textures/Characters/Enemies/Walk/0"/>
//       ...
//     </State>
//   </Animation>
struct AnimatorController {
  static constexpr std::string_view kFolder = "Animations/";

  std::string file;
  std::vector<AnimationClip> states;

  // The state of that name, or nullptr.
  const AnimationClip* FindState(std::string_view name) const;
};

// Reads an animation file. Throws DataError naming the file, the line and what was expected.
AnimatorController ParseAnimatorController(std::string_view text, std::string fileName);

// The file "Animations/<name>.anim" through the store, cached; nothing when there is no such
// file. Throws DataError naming the file and the line when it is malformed: bad data stops the
// game like a malformed template.
std::shared_ptr<const AnimatorController> LoadAnimatorController(ResourceStore& resources,
                                                                 std::string_view name);

}  // namespace lanehold
