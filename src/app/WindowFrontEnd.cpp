/*
 * Runs the engine's frames from a window through two hooks: one turns window events into the
 * frame's input, the other draws the scene, saves screenshots and presents. Whether to stop is
 * decided after a frame, so the frame that asks to quit is still drawn and shown.
 */
#include "app/WindowFrontEnd.h"

#include <algorithm>
#include <string>

#include "app/StopSignals.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

namespace lanehold {

namespace {

WindowSettings SettingsFor(const WindowOptions& options) {
  WindowSettings settings;
  settings.vsync = options.vsync;
  settings.renderer = options.renderer;
  return settings;
}

FontFiles FontsOf(Engine& engine) {
  const BuildSettings& settings = engine.Settings();
  return {settings.FontPath, settings.FontBoldPath};
}

}  // namespace

// options_ is declared before window_, so the settings come from the member; the parameter has
// been moved from by then.
WindowFrontEnd::WindowFrontEnd(Engine& engine, WindowOptions options, SceneDrawing drawScene)
    : engine_(engine),
      options_(std::move(options)),
      drawScene_(std::move(drawScene)),
      window_(SettingsFor(options_)),
      renderer_(window_, engine.Resources(), FontsOf(engine)) {
  engine_.SetFrameHooks([this] { BeforeFrame(); }, [this] { AfterFrame(); });
}

WindowFrontEnd::~WindowFrontEnd() {
  // The hooks capture `this`, and the engine outlives the window.
  engine_.SetFrameHooks({}, {});
}

int WindowFrontEnd::Run() {
  const Application& application = engine_.App();
  double previous = application.MonotonicSeconds();
  while (!finished_) {
    const double now = application.MonotonicSeconds();
    // The clock cannot run back; a replaced one that does gives a frame of no time.
    const auto elapsed = static_cast<float>(std::max(now - previous, 0.0));
    engine_.Frame(options_.fixedStep.value_or(elapsed));
    previous = now;
  }
  return exitStatus_;
}

void WindowFrontEnd::RequestScreenshot(std::filesystem::path file) {
  screenshots_.push_back(std::move(file));
}

void WindowFrontEnd::BeforeFrame() {
  for (const WindowEvent& event : window_.PollEvents()) input_.Handle(event);
  const FrameInput frame = input_.TakeFrame();
  engine_.GetInput().Feed(inputFilter_ ? inputFilter_(frame.sample) : frame.sample);
  // Two toggles in one frame cancel out; three act as one.
  if (frame.fullscreenToggles % 2 == 1) window_.ToggleFullscreen();
  if (frame.background) engine_.App().SetInBackground(*frame.background);
  if (frame.close || StopSignalReceived()) engine_.Quit();
}

void WindowFrontEnd::AfterFrame() {
  const RenderList list = drawScene_(engine_);
  // Settled before the screenshots, so that the last frame can still be saved on exit.
  finished_ = engine_.QuitRequested() || TimeIsUp();
  renderer_.Draw(list);
  if (finished_ && options_.screenshotAtExit) RequestScreenshot(*options_.screenshotAtExit);
  // Must come before Present, since SDL does not keep the back buffer's contents after it.
  WriteScreenshots();
  window_.Present();
  ReportFirstFrame();
}

bool WindowFrontEnd::TimeIsUp() const {
  // The tolerance keeps rounding in the summed frame times from adding a frame.
  return options_.maxSeconds && engine_.GetClock().RealTime() >= *options_.maxSeconds - 1e-9;
}

void WindowFrontEnd::WriteScreenshots() {
  for (const auto& file : screenshots_) {
    std::string error;
    if (!renderer_.Screenshot(file, &error)) {
      Log::Error("screenshot: " + error);
      // The run goes on, and later successes do not clear the status.
      exitStatus_ = 2;
    }
  }
  screenshots_.clear();
}

void WindowFrontEnd::ReportFirstFrame() {
  if (firstFrameShown_) return;
  firstFrameShown_ = true;
  const auto elapsed = std::chrono::steady_clock::now() - options_.startTime;
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed);
  Log::Info("first frame shown " + std::to_string(milliseconds.count()) + " ms after start");
}

}  // namespace lanehold
