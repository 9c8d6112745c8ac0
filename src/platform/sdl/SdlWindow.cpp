/*
 * Opens a window with a renderer on SDL's video and turns SDL's event queue into window events.
 * Construction runs video, window, renderer, canvas size, and a failure at any of these throws
 * WindowError; the members are declared in that order, so the renderer goes before the window and
 * the video stops last. PollEvents passes each event to Translate, which picks a handler by type
 * and drops what has no meaning here. Pointer positions rely on the logical size set at the end of
 * the constructor.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <optional>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"

namespace lanehold {

namespace {

std::optional<WindowEvent> Plain(WindowEvent::Kind kind) {
  return WindowEvent{kind, {}, {}};
}

// Mouse positions arrive in canvas coordinates (SDL maps them through the letterbox).
// Presses SDL makes up from touches are dropped: the finger reports them itself.
std::optional<WindowEvent> FromMouse(const SDL_Event& event) {
  const WindowEvent::Pointer mouse{};
  // SDL_Event is a union, so motion is dealt with before the button fields are read.
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    const Vec2 at{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
    return WindowEvent{WindowEvent::Kind::PointerMove, at, mouse};
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
    return std::nullopt;
  }
  const Vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
  const auto kind = event.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::PointerDown
                                                      : WindowEvent::Kind::PointerUp;
  return WindowEvent{kind, at, mouse};
}

// With a logical size set, SDL's renderer rewrites finger positions as fractions of the
// canvas (not of the window), bars already taken off.
std::optional<WindowEvent> FromFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
  // The counterpart of the touch test in FromMouse: touches SDL makes up from the mouse are
  // dropped, or one click would arrive twice.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  // On the 1280 × 720 canvas a finger at (0.25, 0.5) lands at (320, 360).
  const Vec2 at{finger.x * Camera::kScreenWidth, finger.y * Camera::kScreenHeight};
  // Translate passes on three finger types only, so what is neither down nor up is a motion.
  const WindowEvent::Kind kind = type == SDL_FINGERDOWN ? WindowEvent::Kind::PointerDown
                                 : type == SDL_FINGERUP ? WindowEvent::Kind::PointerUp
                                                        : WindowEvent::Kind::PointerMove;
  return WindowEvent{kind, at, {true, static_cast<std::int64_t>(finger.fingerId)}};
}

std::optional<WindowEvent> FromKey(const SDL_KeyboardEvent& key) {
  // Without this, holding F11 down would keep switching full screen back and forth.
  if (key.repeat != 0) return std::nullopt;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    // Android's back button arrives as this key and acts like Escape.
    case SDLK_AC_BACK:
      return Plain(WindowEvent::Kind::Back);
    case SDLK_F11:
      return Plain(WindowEvent::Kind::ToggleFullscreen);
    default:
      return std::nullopt;
  }
}

// Several SDL events share one kind, and minimising can also take the focus, so Background may
// arrive twice in a row.
std::optional<WindowEvent> FromWindow(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      return Plain(WindowEvent::Kind::Close);
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return Plain(WindowEvent::Kind::Background);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      return Plain(WindowEvent::Kind::Foreground);
    default:
      return std::nullopt;
  }
}

std::optional<WindowEvent> Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FromMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return FromFinger(event.tfinger, event.type);
    case SDL_KEYDOWN:
      return FromKey(event.key);
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    // SDL also sends this after the last window is asked to close, so one click on the close
    // button can yield Close twice.
    case SDL_QUIT:
      return Plain(WindowEvent::Kind::Close);
    case SDL_APP_WILLENTERBACKGROUND:
      return Plain(WindowEvent::Kind::Background);
    case SDL_APP_DIDENTERFOREGROUND:
      return Plain(WindowEvent::Kind::Foreground);
    default:
      return std::nullopt;
  }
}

std::string DescribeRenderer(const std::string& name, bool vsync) {
  // SDL returns null when no video driver is running, and a null pointer must not reach
  // std::string.
  const char* video = SDL_GetCurrentVideoDriver();
  return std::string("video: ") + (video ? video : "none") + ", renderer: " + name +
         (vsync ? " (vsync on)" : " (vsync off)");
}

}  // namespace

SdlWindow::VideoSubsystem::VideoSubsystem() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw WindowError(std::string("cannot start the video: ") + SDL_GetError());
  }
  RefuseInvisibleDriver();
}

// Without a display SDL falls back to drivers that show nothing; a window nobody can see or
// close would run forever. They stay available to whoever asks for one by name.
void SdlWindow::VideoSubsystem::RefuseInvisibleDriver() {
  // The hint also picks up the SDL_VIDEODRIVER environment variable. It must equal the driver's
  // name exactly: "dummy" asked for by name passes, while "dummy" reached by fallback throws.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    // The destructor does not run when the constructor throws, so the subsystem has to be stopped
    // here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("cannot open the window: no display found (SDL_VIDEODRIVER=" + driver +
                      " draws without one)");
  }
}

SdlWindow::VideoSubsystem::~VideoSubsystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::WindowDeleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

void SdlWindow::RendererDeleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}

// When a later step throws, the members already built are destroyed, so neither the window nor the
// video is left behind.
SdlWindow::SdlWindow(const WindowSettings& settings) {
  window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN));
  if (!window_) throw WindowError(std::string("cannot open the window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), 320, 180);
  CreateRenderer(settings);
  // Needs the renderer to exist. From here on SDL scales and letterboxes the drawing and maps the
  // mouse back to the canvas.
  if (SDL_RenderSetLogicalSize(renderer_.get(), static_cast<int>(Camera::kScreenWidth),
                               static_cast<int>(Camera::kScreenHeight)) != 0) {
    throw WindowError(std::string("cannot set the canvas size: ") + SDL_GetError());
  }
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::CreateRenderer(const WindowSettings& settings) {
  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  // Filled right after the failed attempt, because later SDL calls may overwrite the error text.
  // It stays empty when the software renderer was asked for, so the log mentions a fallback only
  // when one happened.
  std::string fallbackReason;
  if (settings.renderer == RendererKind::Accelerated) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!renderer_)
      fallbackReason = std::string(" (no accelerated renderer: ") + SDL_GetError() + ")";
  }
  if (!renderer_) {
    // The software renderer's picture goes to the window as it is. Left to itself SDL hands it
    // on through an OpenGL texture, which on a software OpenGL (Mesa's llvmpipe, as under Xvfb)
    // costs about as much as the drawing itself. A setting of the user's still wins.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | vsync));
  }
  if (!renderer_) throw WindowError(std::string("cannot create a renderer: ") + SDL_GetError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  rendererName_ = info.name;
  // Read back from the renderer, since asking for vsync does not mean getting it.
  const bool vsyncOn = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  Log::Info(DescribeRenderer(rendererName_, vsyncOn) + fallbackReason);
}

// Asks for the size on each call instead of storing it, so the placement follows resizing and full
// screen.
Letterbox SdlWindow::CanvasPlacement() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return Letterbox::Fit(width, height);
}

// Empties the queue and keeps the order of arrival. SDL requires polling on the thread that
// started the video.
std::vector<WindowEvent> SdlWindow::PollEvents() {
  std::vector<WindowEvent> events;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (const auto translated = Translate(event)) events.push_back(*translated);
  }
  return events;
}

void SdlWindow::ToggleFullscreen() {
  // The desktop variant keeps the screen's resolution and stretches the window over it. If the
  // switch fails, it is only logged and the program goes on.
  const Uint32 mode = IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_.get(), mode) != 0) {
    Log::Warning(std::string("cannot switch full screen: ") + SDL_GetError());
  }
}

bool SdlWindow::IsFullscreen() const {
  // SDL_WINDOW_FULLSCREEN is one of the bits in SDL_WINDOW_FULLSCREEN_DESKTOP, so this test
  // recognises the mode set above.
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

// SDL leaves the back buffer's contents undefined afterwards, so a frame must be read before this
// call and the next one drawn in full.
void SdlWindow::Present() {
  SDL_RenderPresent(renderer_.get());
}

}  // namespace lanehold
