// Drawing the title screen with a dialog open in a real window, with the accelerated renderer
// (OpenGL on llvmpipe under Xvfb) and the software one, vsync off. Needs a display: run it
// under `xvfb-run -a -s "-screen 0 1280x720x24"`.
#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/data/ResourceStore.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlRecord.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/system/BuildSettings.h"

namespace lanehold {
namespace {

// The path is relative to the UI texture folder and carries no extension. The corners go round the
// rectangle from (x, y): along the width, along the height, then back, so neighbours in the list
// share an edge.
ImageDraw Picture(std::string path, float x, float y, float width, float height) {
  ImageDraw image;
  image.image = "Textures/UI/" + path;
  image.corners = {Vec2{x, y}, Vec2{x + width, y}, Vec2{x + width, y + height},
                   Vec2{x, y + height}};
  return image;
}

TextDraw Caption(std::string text, float x, float y, float width, int size) {
  TextDraw label;
  label.text = std::move(text);
  // The box height follows from the font size, 1.4 times it, so callers give only a width: size 64
  // makes a box 89.6 high.
  label.box = {x, y, width, static_cast<float>(size) * 1.4f};
  label.fontSize = size;
  label.bold = true;
  label.color = {1, 0.96f, 0.88f, 1};
  label.outlineColor = {0.17f, 0.1f, 0.07f, 1};
  label.outlineWidth = 2;
  return label;
}

// The title screen (backdrop, logo, menu panel with four buttons, two switches) under a dimmed
// dialog with a row of rewards, a progress bar, a radial timer and two buttons: 32 images and
// 10 labels.
RenderList TitleWithDialog() {
  // Commands are appended from back to front: the title screen first, then the dimming picture,
  // then the dialog. Moving a block changes what covers what.
  RenderList list;
  auto& draw = list.commands;
  draw.push_back(Picture("Title/backdrop", 0, 0, 1280, 720));
  draw.push_back(Picture("Title/logo", 70, 60, 640, 260));
  draw.push_back(Caption("LANEHOLD", 180, 175, 420, 64));
  draw.push_back(Picture("Title/menu_panel", 830, 150, 380, 500));
  const char* buttons[] = {"Play", "Rate", "More", "Quit"};
  for (int i = 0; i < 4; ++i) {
    // The buttons start at 200, 310, 420 and 530; the last ends at 620, inside the panel, which
    // ends at 650.
    const float y = 200 + 110.0f * static_cast<float>(i);
    draw.push_back(Picture("Buttons/button_normal", 870, y, 300, 90));
    draw.push_back(Caption(buttons[i], 880, y + 10, 280, 36));
  }
  draw.push_back(Picture("Buttons/button_round", 40, 620, 80, 80));
  // A 48 wide icon in an 80 wide button leaves 16 on each side, hence the offset of 16 from the
  // button's corner.
  draw.push_back(Picture("Icons/sound", 56, 636, 48, 48));
  draw.push_back(Picture("Buttons/button_round", 140, 620, 80, 80));
  draw.push_back(Picture("Icons/music", 156, 636, 48, 48));
  // Stretched over the whole 1280 by 720 area at 0.6 opacity, so the title screen still shows
  // through and has to be drawn beneath it.
  ImageDraw dim = Picture("Common/black", 0, 0, 1280, 720);
  dim.color.a = 0.6f;
  draw.push_back(dim);
  draw.push_back(Picture("Common/dialog_frame", 260, 120, 760, 480));
  draw.push_back(Caption("Level complete", 460, 134, 360, 32));
  ImageDraw page = Picture("Common/panel_inner", 300, 220, 680, 200);
  // The one picture in this list with slices set; the others leave that field at its default.
  page.slices = {16, 16, 16, 16};
  draw.push_back(page);
  float x = 320;
  for (const char* reward : {"star", "star", "star", "gem", "gold", "energy", "cross", "replay"}) {
    draw.push_back(Picture(std::string("Icons/") + reward, x, 250, 64, 64));
    // Each step is the icon's 64 plus a gap of 18. The eighth icon starts at 894 and ends at 958,
    // within the inner panel's right edge at 980.
    x += 82;
  }
  draw.push_back(Caption("+120 gold", 320, 330, 300, 28));
  draw.push_back(Picture("Common/bar_bg", 320, 440, 640, 40));
  // The filling sits 4 inside its background on every side, and at 0.65 it shows about 411 of its
  // 632 width.
  ImageDraw bar = Picture("Common/bar_fill", 324, 444, 632, 32);
  bar.fill = {FillKind::Horizontal, 0.65f, false};
  draw.push_back(bar);
  ImageDraw timer = Picture("Icons/energy", 900, 330, 64, 64);
  // 0.4 of a full turn is 144 degrees.
  timer.fill = {FillKind::Radial360, 0.4f, false};
  draw.push_back(timer);
  draw.push_back(Picture("Buttons/button_green", 360, 500, 240, 80));
  draw.push_back(Caption("Next", 370, 510, 220, 34));
  draw.push_back(Picture("Buttons/button_red", 680, 500, 240, 80));
  draw.push_back(Caption("Menu", 690, 510, 220, 34));
  draw.push_back(Picture("Common/close_button", 960, 110, 72, 72));
  return list;
}

// A window with a renderer drawing into it. The renderer sits behind a pointer so that the
// first-frame benchmark can replace it while the window stays open.
struct Bench {
  Bench(RendererKind kind, ResourceStore& resources)
      : window(SettingsFor(kind)), renderer(MakeRenderer(resources)) {}

  // Static because it runs before any member exists, to supply the window's constructor argument.
  // Vsync is off so that presenting does not wait for the display and hide the drawing cost.
  static WindowSettings SettingsFor(RendererKind kind) {
    WindowSettings settings;
    settings.vsync = false;
    settings.renderer = kind;
    return settings;
  }
  std::unique_ptr<SdlRenderer> MakeRenderer(ResourceStore& resources) {
    // The font paths come from the shipped settings document. If it is not found, value() throws,
    // which during OpenBench becomes the reason for skipping.
    const auto file = resources.Find("Settings", {".xml"}).value();
    const auto settings = ReadRecordDocument<BuildSettings>(
        XmlDocument::Parse(ReadWholeFile(file), file.string()), "BuildSettings");
    return std::make_unique<SdlRenderer>(window, resources,
                                         FontFiles{settings.FontPath, settings.FontBoldPath});
  }

  // The order of these two members matters: the window is constructed first because MakeRenderer
  // uses it, and destroyed last, after the renderer that was given it.
  SdlWindow window;
  std::unique_ptr<SdlRenderer> renderer;
};

// Opens the window, or says why the benchmark cannot run.
std::unique_ptr<Bench> OpenBench(benchmark::State& state, ResourceStore& resources) {
  // Argument 0 asks for the accelerated renderer and 1 for the software one, matching the argument
  // name "software" in the registrations.
  const auto kind = state.range(0) == 0 ? RendererKind::Accelerated : RendererKind::Software;
  try {
    auto bench = std::make_unique<Bench>(kind, resources);
    // Asking for acceleration can still end with a software renderer. Such a run is skipped, since
    // its times would be listed under the wrong kind.
    if (kind == RendererKind::Accelerated && bench->window.IsSoftware()) {
      state.SkipWithError("no accelerated renderer here");
      return nullptr;
    }
    state.SetLabel(bench->window.RendererName());
    return bench;
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return nullptr;
  }
}

ResourceStore ShippedResources() {
  return ResourceStore({LANEHOLD_RESOURCE_DIR});
}

// A frame of the scene once its pictures and labels are cached: the steady state.
void BM_TitleWithDialogFrame(benchmark::State& state) {
  // Declared before the bench so that it outlives the renderer, which is constructed with it.
  ResourceStore resources = ShippedResources();
  const auto bench = OpenBench(state, resources);
  if (!bench) return;
  const RenderList list = TitleWithDialog();
  // One untimed draw and present, so that the first-use work falls outside the loop.
  bench->renderer->Draw(list);
  bench->window.Present();
  for (auto _ : state) {
    bench->renderer->Draw(list);
    bench->window.Present();
  }
}
BENCHMARK(BM_TitleWithDialogFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("software")
    ->Unit(benchmark::kMillisecond);

// The first frame after the scene appears: every SVG rasterised, every label rendered.
void BM_TitleWithDialogFirstFrame(benchmark::State& state) {
  ResourceStore resources = ShippedResources();
  auto bench = OpenBench(state, resources);
  if (!bench) return;
  const RenderList list = TitleWithDialog();
  for (auto _ : state) {
    state.PauseTiming();
    // The new renderer is built before the assignment destroys the old one, so both exist for a
    // moment on the same window. Construction and destruction both fall in the paused stretch;
    // only the draw and the present are timed.
    bench->renderer = bench->MakeRenderer(resources);
    state.ResumeTiming();
    bench->renderer->Draw(list);
    bench->window.Present();
  }
}
BENCHMARK(BM_TitleWithDialogFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("software")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lanehold
