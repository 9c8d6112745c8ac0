// The frame animation player: a chain of delayed actions, each showing one frame of a folder.
#include "core/FrameAnimation.h"

#include <algorithm>
#include <utility>

#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/data/ResourceStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

namespace {

struct NumberedImage {
  int number = 0;
  std::string path;
};

std::string NameOf(const std::string& path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  return path.substr(path.rfind('/') + 1);
}

// Orders by the number's value, so "2" comes before "10", which sorting by text would reverse;
// equal numbers keep their listed order. Other names are gathered first so that one message
// reports them together.
std::vector<std::string> SortedByNumber(const std::vector<std::string>& images,
                                        std::string_view folder) {
  std::vector<NumberedImage> numbered;
  std::string unnumbered;
  for (const std::string& path : images) {
    const std::string name = NameOf(path);
    if (const auto number = ParseInt(name)) {
      numbered.push_back({*number, path});
    } else {
      unnumbered += (unnumbered.empty() ? "\"" : ", \"") + name + "\"";
    }
  }
  const std::string where = "frame folder \"" + std::string(folder) + "\"";
  if (!unnumbered.empty()) {
    Log::Error(where + ": expected images named by whole numbers, found " + unnumbered +
               "; they are left out of its animations");
  }
  if (numbered.empty()) Log::Warning(where + " has no numbered images; its animations show none");
  std::ranges::stable_sort(numbered, {}, &NumberedImage::number);
  std::vector<std::string> frames;
  frames.reserve(numbered.size());
  for (NumberedImage& image : numbered) frames.push_back(std::move(image.path));
  return frames;
}

Component* ImageOf(const AnimationImage& image) {
  return std::visit([](const auto& ref) -> Component* { return ref.Get(); }, image);
}

void ShowFrame(const AnimationImage& image, const std::string& frame) {
  if (const auto* sprite = std::get_if<Ref<SpriteRenderer>>(&image)) {
    (*sprite)->sprite = frame;
  } else {
    std::get<Ref<TextureWidget>>(image)->texture = frame;
  }
}

enum class StepKind { Show, Complete, Stop };

struct Step {
  StepKind kind = StepKind::Stop;
  int frame = 0;
};

// Moves the run on by one step: the frame to show now (the index then points past it), or the
// end of the run.
Step Advance(AnimationRun& run) {
  const int count = run.listTextures ? static_cast<int>(run.listTextures->size()) : 0;
  const bool wholeList = run.startIndex < 0;
  run.index = std::max(run.index, 0);
  // The end index is inclusive and is ignored for a whole list. The index is read by reference, so
  // the second call below sees the rewound value.
  const auto pastTheEnd = [&] {
    return run.index >= count || (!wholeList && run.index > run.endIndex);
  };
  if (pastTheEnd()) {
    // With start 2, end 4 and enough images, the steps show 2, 3 and 4; the next finds index 5 and
    // completes, or in a loop goes back to 2 and shows it in that same step.
    if (!run.isLoop) return {StepKind::Complete};
    run.index = wholeList ? 0 : run.startIndex;
    // A loop over no frame at all ends, rather than show a frame that does not exist.
    if (pastTheEnd()) return {StepKind::Stop};
  }
  return {StepKind::Show, run.index++};
}

void RunStep(AnimationRun run) {
  // An image destroyed between steps ends the run without calling onComplete.
  if (!ImageOf(run.imageComponent)) return;
  const Step step = Advance(run);
  switch (step.kind) {
    case StepKind::Complete:
      if (run.onComplete) run.onComplete();
      return;
    case StepKind::Stop:
      return;
    case StepKind::Show:
      ShowFrame(run.imageComponent, (*run.listTextures)[static_cast<std::size_t>(step.frame)]);
      // Must come after the frame is shown, since the run is moved away here together with its
      // list.
      Master::doPlayAnimation(std::move(run));
      return;
  }
}

}  // namespace

// Runs over the same folder can share the list because it is const; the shared pointer in each run
// keeps it alive between steps.
std::shared_ptr<const std::vector<std::string>> NumberedFrames(ResourceStore& resources,
                                                               std::string_view folder) {
  return resources.MakeCached<std::vector<std::string>>("frames", folder, [&] {
    return std::make_shared<const std::vector<std::string>>(
        SortedByNumber(resources.ListImages(folder), folder));
  });
}

void Master::PlayAnimation(AnimationImage imageComponent, std::string_view pathToTuxturesAnimation,
                           int startIndex, int endIndex, float delay, bool isLoop,
                           std::function<void()> onComplete, std::optional<Ref<Component>> host) {
  // Stops all of the host's delayed actions, not just an animation, and does so even when the
  // image turns out to be missing.
  if (host && *host) (*host)->StopAllDelayedActions();
  const Component* image = ImageOf(imageComponent);
  // With nothing to draw on, the first step would end the run silently.
  if (!image) return;
  AnimationRun run;
  run.listTextures = NumberedFrames(image->GetEngine().Resources(), pathToTuxturesAnimation);
  run.imageComponent = std::move(imageComponent);
  run.startIndex = startIndex;
  run.endIndex = endIndex;
  // A negative startIndex stays in the run as the sign for the whole list, while the index itself
  // starts at 0. The first frame appears after one delay, not at once.
  run.index = std::max(startIndex, 0);
  run.delay = delay;
  run.isLoop = isLoop;
  run.onComplete = std::move(onComplete);
  run.host = std::move(host);
  doPlayAnimation(std::move(run));
}

void Master::doPlayAnimation(AnimationRun run) {
  const Component* image = ImageOf(run.imageComponent);
  if (!image) return;
  const double now = image->GetEngine().GetClock().Time();
  // Counted from when the last step was due: with a delay of 0.1, a step due at 1.1 that ran at
  // 1.13 is followed by one due at 1.2, after a wait of 0.07 s.
  const double due = run.due.value_or(now) + run.delay;
  run.due = due;
  // Copied out because the lambda below takes the run by move.
  const std::optional<Ref<Component>> host = run.host;
  WaitAndDo(
      static_cast<float>(std::max(0.0, due - now)),
      [run = std::move(run)]() mutable { RunStep(std::move(run)); }, host);
}

}  // namespace lanehold
