#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/WindowError.h"
#include "platform/sdl/WindowInput.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lanehold {

enum class RendererKind { Accelerated, Software };

struct WindowSettings {
  std::string title = "Lanehold";
  int width = 1280;
  int height = 720;
  bool vsync = true;
  // An accelerated renderer falls back to the software one when it cannot be made.
  RendererKind renderer = RendererKind::Accelerated;
};

// A resizable window with a renderer drawing the 1280 × 720 design canvas letterboxed into
// it. Starts SDL's video for as long as it lives.
class SdlWindow {
 public:
  // Throws WindowError when the window or every renderer fails.
  explicit SdlWindow(const WindowSettings& settings);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Renderer* Renderer() const { return renderer_.get(); }
  // SDL's name of the renderer in use ("opengl", "software" …).
  const std::string& RendererName() const { return rendererName_; }
  bool IsSoftware() const { return rendererName_ == "software"; }

  // Where the canvas lies in the window's pixels now.
  Letterbox CanvasPlacement() const;
  // The events that arrived since the last call, in the game's terms.
  std::vector<WindowEvent> PollEvents();
  // Switches between a window and the whole desktop.
  void ToggleFullscreen();
  bool IsFullscreen() const;
  // Shows what was drawn since the last present.
  void Present();

 private:
  // SDL's video subsystem, started before the window and stopped after it.
  class VideoSubsystem {
   public:
    VideoSubsystem();
    ~VideoSubsystem();
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;

   private:
    static void RefuseInvisibleDriver();
  };
  struct WindowDeleter {
    void operator()(SDL_Window* window) const;
  };
  struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const;
  };

  void CreateRenderer(const WindowSettings& settings);

  VideoSubsystem video_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::string rendererName_;
};

}  // namespace lanehold
