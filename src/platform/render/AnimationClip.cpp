/*
 * Turns animation XML into clips and picks the frame a clip shows at a given time. Loading goes
 * through the resource cache, whose callback reads the file and hands its text to the parser; the
 * parser builds one clip per state element and stops at the first error. The checks made while
 * parsing are what the playback code rests on: a parsed controller has at least one state, and
 * each of its clips has a positive rate and at least one frame.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/base/DataError.h"
#include "platform/base/TextParsing.h"
#include "platform/data/ResourceStore.h"
#include "platform/data/XmlDocument.h"

namespace lanehold {
namespace {

// Sums of frame steps land a hair below a frame boundary; this keeps them on it.
constexpr double kFrameTolerance = 1e-6;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Rejects unknown attributes, because a misspelt optional one, such as "lop" for "loop", would
// otherwise silently leave the default in force.
void ExpectOnlyAttributes(const XmlDocument& document, pugi::xml_node node,
                          std::initializer_list<std::string_view> allowed) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (std::find(allowed.begin(), allowed.end(), attribute.name()) != allowed.end()) continue;
    std::string names;
    for (const std::string_view name : allowed)
      names += (names.empty() ? "" : ", ") + std::string(name);
    document.Fail(node, "expected only the attributes " + names + " on <" + node.name() +
                            ">, found " + Quoted(attribute.name()));
  }
}

std::string RequiredText(const XmlDocument& document, pugi::xml_node node, const char* attribute) {
  // A missing attribute reads as an empty string in pugixml, so missing, empty and blank values
  // all end in the same error.
  const std::string text(Trim(node.attribute(attribute).value()));
  if (text.empty()) {
    document.Fail(node, std::string("expected a non-empty ") + attribute + " attribute on <" +
                            node.name() + ">");
  }
  return text;
}

float ReadFramesPerSecond(const XmlDocument& document, pugi::xml_node state) {
  const pugi::xml_attribute attribute = state.attribute("fps");
  if (!attribute) document.Fail(state, "expected an fps attribute on <State>");
  const auto fps = ParseFloat(attribute.value());
  // Written as a negated comparison so that NaN is refused along with zero and negatives. Fail has
  // to throw here, since the return below dereferences the parsed value; a rate of 0 would also
  // make Length divide by zero.
  if (!fps || !(*fps > 0)) {
    document.Fail(state, "expected an fps above 0, found " + Quoted(attribute.value()));
  }
  return *fps;
}

bool ReadLoop(const XmlDocument& document, pugi::xml_node state) {
  const pugi::xml_attribute attribute = state.attribute("loop");
  if (!attribute) return true;
  const auto loop = ParseBool(attribute.value());
  if (!loop)
    document.Fail(state, "expected loop to be true or false, found " + Quoted(attribute.value()));
  return *loop;
}

AnimationClip ReadState(const XmlDocument& document, pugi::xml_node state) {
  ExpectOnlyAttributes(document, state, {"name", "fps", "loop"});
  AnimationClip clip;
  clip.name = RequiredText(document, state, "name");
  clip.framesPerSecond = ReadFramesPerSecond(document, state);
  clip.loop = ReadLoop(document, state);
  for (const pugi::xml_node frame : state.children()) {
    // Only elements count; other nodes, such as stray text between the tags, are passed over.
    if (frame.type() != pugi::node_element) continue;
    if (std::string_view(frame.name()) != "Frame") {
      document.Fail(frame,
                    "expected <Frame> in <State>, found <" + std::string(frame.name()) + ">");
    }
    ExpectOnlyAttributes(document, frame, {"sprite"});
    clip.frames.push_back(RequiredText(document, frame, "sprite"));
  }
  if (clip.frames.empty()) {
    document.Fail(state, "expected at least one <Frame> in state " + Quoted(clip.name));
  }
  return clip;
}

}  // namespace

const std::string& AnimationClip::FrameAt(double seconds) const {
  // Times before the start count as 0. At 10 fps, steps that add up to 0.2999999999 s give
  // 2.999999999, which the tolerance lifts past 3, so frame 3 shows on time.
  const double position = std::max(0.0, seconds) * framesPerSecond + kFrameTolerance;
  const auto index = static_cast<std::size_t>(std::floor(position));
  // With 4 frames, index 5 wraps to frame 1 in a loop and stays on frame 3 otherwise. Both
  // branches need a non-empty list: the modulo would divide by zero and the subtraction would wrap
  // around.
  return frames[loop ? index % frames.size() : std::min(index, frames.size() - 1)];
}

const AnimationClip* AnimatorController::FindState(std::string_view name) const {
  const auto found = std::find_if(states.begin(), states.end(),
                                  [&](const AnimationClip& state) { return state.name == name; });
  // The pointer leads into the states vector, so it holds only while that vector neither changes
  // nor goes away.
  return found == states.end() ? nullptr : &*found;
}

AnimatorController ParseAnimatorController(std::string_view text, std::string fileName) {
  const XmlDocument document = XmlDocument::Parse(text, std::move(fileName));
  document.ExpectRoot("Animation");
  AnimatorController controller;
  // Taken from the document because fileName was moved from above.
  controller.file = document.FileName();
  for (const pugi::xml_node node : document.Root().children()) {
    if (node.type() != pugi::node_element) continue;
    if (std::string_view(node.name()) != "State") {
      document.Fail(node,
                    "expected <State> in <Animation>, found <" + std::string(node.name()) + ">");
    }
    AnimationClip state = ReadState(document, node);
    // Checked before the push, while the list holds only earlier states. FindState returns the
    // first match, so a second state of the same name could never be reached.
    if (controller.FindState(state.name)) {
      document.Fail(node, "expected each state name once, found " + Quoted(state.name) + " again");
    }
    controller.states.push_back(std::move(state));
  }
  if (controller.states.empty())
    document.Fail(document.Root(), "expected at least one <State> in <Animation>");
  return controller;
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(ResourceStore& resources,
                                                                 std::string_view name) {
  const std::string path = std::string(AnimatorController::kFolder) + std::string(name);
  return resources.LoadCached<AnimatorController>(
      "animation", path, {".anim"}, [](const std::filesystem::path& file) {
        // Parsing with the full path of the file found, not the resource name, makes errors point
        // at the file on disk.
        return std::make_shared<const AnimatorController>(
            ParseAnimatorController(ReadWholeFile(file), file.string()));
      });
}

}  // namespace lanehold
