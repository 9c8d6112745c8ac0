#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/render/RenderList.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowInput.h"
#include "platform/system/Input.h"

namespace lanehold {

class Engine;

struct WindowOptions {
  bool vsync = true;
  RendererKind renderer = RendererKind::Accelerated;
  // Quit after this many seconds of the engine's real time.
  std::optional<double> maxSeconds;
  // Each frame moves the game on by this many seconds, however long it took: the run repeats
  // a headless one frame for frame, and the engine's real time (a script's clock, the time
  // limit) is frames × the step. Without it, a frame takes the real time since the last one.
  std::optional<float> fixedStep;
  // Written from the last frame, before the program ends.
  std::optional<std::filesystem::path> screenshotAtExit;
  // When the program started, for the time to the first frame (reported as info).
  std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
};

// The game in a window: every frame takes the window's events as the frame's input, runs the
// engine for the real time since the last frame (on the application's monotonic clock) or for
// the fixed step, draws the scene and shows it. The window losing focus or being minimised is
// reported to the application as going to the background. Ends when the window is closed, the
// game quits (SIGTERM and SIGINT quit it) or the time is up; the engine's objects stay for their
// owner to destroy as usual.
class WindowFrontEnd {
 public:
  using SceneDrawing = std::function<RenderList(Engine&)>;
  using InputFilter = std::function<Input::Sample(const Input::Sample& device)>;

  // Opens the window (throws WindowError when it cannot) with the fonts of the build
  // settings (throws DataError when they are missing).
  WindowFrontEnd(Engine& engine, WindowOptions options, SceneDrawing drawScene);
  ~WindowFrontEnd();
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  // Runs frames until the end; the exit status: 0, or 2 when a screenshot could not be
  // written (the message is logged).
  int Run();

  // Decides each frame's input from the window's (a script plays instead of the mouse).
  void SetInputFilter(InputFilter filter) { inputFilter_ = std::move(filter); }
  // Writes the next frame drawn to the file, before it is shown.
  void RequestScreenshot(std::filesystem::path file);

 private:
  void BeforeFrame();
  void AfterFrame();
  bool TimeIsUp() const;
  void WriteScreenshots();
  void ReportFirstFrame();

  Engine& engine_;
  WindowOptions options_;
  SceneDrawing drawScene_;
  SdlWindow window_;
  SdlRenderer renderer_;
  WindowInput input_;
  InputFilter inputFilter_;
  std::vector<std::filesystem::path> screenshots_;
  bool finished_ = false;
  bool firstFrameShown_ = false;
  int exitStatus_ = 0;
};

}  // namespace lanehold
