// lanehold_svgpreview: shows what the game's SVG rasteriser (nanosvg inside SDL_image) makes of
// our art, so an artist sees the picture the game will draw and not what a browser draws.
//
//   lanehold_svgpreview IN.svg OUT.png WIDTH HEIGHT
//       rasterise one file to fit inside WIDTH x HEIGHT (aspect ratio kept, 0 = free)
//   lanehold_svgpreview --sheet OUT.png [--scale S] [--width W] FILES...
//       lay the files out in rows on a checkerboard, each at its own size times S
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace lanehold {
namespace {

constexpr std::string_view kUsage =
    "usage: lanehold_svgpreview IN.svg OUT.png WIDTH HEIGHT\n"
    "       lanehold_svgpreview --sheet OUT.png [--scale S] [--width W] FILES...\n";

// A wrong command line; reported with the usage text.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be read, rasterised or written.
class PreviewError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lets unique_ptr free a surface with SDL's own function. unique_ptr does not call it for null, so
// a result can be wrapped first and tested for failure afterwards.
struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Closes the stream when its owner goes out of scope. The image calls below only borrow the
// pointer and must not close it as well.
struct RWopsClose {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using RWops = std::unique_ptr<SDL_RWops, RWopsClose>;

// Keeps SDL and SDL_image's PNG writer up for the program's lifetime.
class SdlSession {
 public:
  // Flag 0 starts no subsystem, so no window or display is needed. If this throws, the destructor
  // does not run, as the object was never fully built.
  SdlSession() {
    if (SDL_Init(0) != 0) throw PreviewError(std::string("SDL_Init failed: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
  }
  // Shut down in the reverse of the starting order, as SDL_image builds on SDL.
  ~SdlSession() {
    IMG_Quit();
    SDL_Quit();
  }
  // A copy would run the destructor twice and shut the libraries down while the other object still
  // counts on them.
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

template <typename Number>
Number ParseNumber(std::string_view text, std::string_view what) {
  Number value{};
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so "12px" is caught by stop != end.
  // A number too large for the type sets error, and a negative one parses but is refused by the
  // last test.
  if (error != std::errc{} || stop != end || value < Number{0}) {
    throw UsageError(std::string(what) + " must be a number >= 0, got '" + std::string(text) + "'");
  }
  return value;
}

std::string ReadWholeFile(const std::string& path) {
  // Binary mode keeps the bytes as they are on platforms that translate line ends. An empty file
  // gives an empty string, which RasteriseSvg then rejects.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PreviewError(path + ": cannot open the file");
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

int LineOf(const std::string& text, std::size_t offset) {
  const auto begin = text.begin();
  return 1 + static_cast<int>(std::count(begin, begin + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// nanosvg skips these silently; say so, because the picture will differ from a browser's.
void WarnAboutIgnoredElements(const std::string& path, const std::string& svg) {
  static constexpr std::string_view kIgnored[] = {"<text",   "<use",    "<clipPath",     "<mask",
                                                  "<filter", "<image",  "<pattern",      "<style",
                                                  "<symbol", "<marker", "<foreignObject"};
  for (const std::string_view tag : kIgnored) {
    // Each search starts one character past the last hit, so every occurrence gets its own warning
    // with its own line.
    for (auto at = svg.find(tag); at != std::string::npos; at = svg.find(tag, at + 1)) {
      // A letter or digit here means that a longer element name merely begins the same way. At the
      // end of the text a space stands in, so the index stays in range.
      const char next = at + tag.size() < svg.size() ? svg[at + tag.size()] : ' ';
      if (std::isalnum(static_cast<unsigned char>(next)) != 0) continue;  // <textPath> etc.
      std::cerr << path << ":" << LineOf(svg, at) << ": warning: " << tag.substr(1)
                << " is ignored by the game's SVG rasteriser\n";
    }
  }
}

// Rasterises one SVG to fit inside width x height (0 leaves that side free; both 0 gives the
// file's own size), exactly as the game loads it.
Surface RasteriseSvg(const std::string& path, const std::string& svg, int width, int height) {
  // A plain text check, so that a file of another kind gets a clear message before SDL_image sees
  // it. It also rules out an empty buffer for the stream below.
  if (svg.find("<svg") == std::string::npos) throw PreviewError(path + ": no <svg> element");
  // The stream reads straight from svg's memory without copying it, so the string must outlive the
  // stream; here the caller owns it for the whole call.
  RWops stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  if (!stream) throw PreviewError(path + ": " + SDL_GetError());
  Surface image(IMG_LoadSizedSVG_RW(stream.get(), width, height));
  if (!image) throw PreviewError(path + ": the rasteriser failed: " + IMG_GetError());
  if (image->w <= 0 || image->h <= 0) {
    throw PreviewError(path + ": the SVG has no size (give it a viewBox or width and height)");
  }
  // With blending on, MakeSheet's blit lets the checkerboard show through transparent and
  // half-transparent pixels.
  SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_BLEND);
  return image;
}

// Rasterises at the file's own size to learn its width, then again from the vector data at the
// scaled width. Shapes stay sharp that way, where stretching the first picture would blur them.
Surface LoadScaled(const std::string& path, double scale) {
  const std::string svg = ReadWholeFile(path);
  WarnAboutIgnoredElements(path, svg);
  Surface natural = RasteriseSvg(path, svg, 0, 0);
  if (scale == 1.0) return natural;
  // Rounds to the nearest pixel: 33 wide at 0.5 is 16.5, so 17. The minimum of 1 matters because a
  // width of 0 means "free" to RasteriseSvg and would bring the picture back at its own size.
  const int width = std::max(1, static_cast<int>(std::lround(natural->w * scale)));
  // The height is left free, so it follows from the width and the aspect ratio.
  return RasteriseSvg(path, svg, width, 0);
}

void SavePng(SDL_Surface* surface, const std::string& path) {
  const RWops file(SDL_RWFromFile(path.c_str(), "wb"));
  if (!file) throw PreviewError(path + ": cannot open for writing: " + SDL_GetError());
  // The final 0 tells SDL_image to leave the stream open; the RWops owner closes it, on the error
  // path too.
  if (IMG_SavePNG_RW(surface, file.get(), 0) != 0) {
    throw PreviewError(path + ": cannot write the PNG: " + IMG_GetError());
  }
}

Surface NewCanvas(int width, int height) {
  // 32 bits per pixel with an alpha channel; PaintCheckerboard fills it afterwards with opaque
  // greys.
  Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) throw PreviewError(std::string("cannot create the sheet: ") + SDL_GetError());
  return canvas;
}

// Light and dark grey squares, so transparent parts and soft edges show.
void PaintCheckerboard(SDL_Surface* canvas) {
  constexpr int kSquare = 16;
  const Uint32 light = SDL_MapRGB(canvas->format, 0xcc, 0xcc, 0xcc);
  const Uint32 dark = SDL_MapRGB(canvas->format, 0x99, 0x99, 0x99);
  for (int y = 0; y < canvas->h; y += kSquare) {
    for (int x = 0; x < canvas->w; x += kSquare) {
      // Squares at the right and bottom edges may reach past the canvas; SDL_FillRect clips them.
      const SDL_Rect square{x, y, kSquare, kSquare};
      // x and y are multiples of the square size, so the quotient is column plus row. (16, 0)
      // gives 1 and is dark, (16, 16) gives 2 and is light.
      SDL_FillRect(canvas, &square, ((x + y) / kSquare) % 2 == 0 ? light : dark);
    }
  }
}

// A one-pixel line just outside an image, so its exact bounds show on the sheet.
void OutlineBounds(SDL_Surface* canvas, const SDL_Rect& bounds) {
  const Uint32 colour = SDL_MapRGB(canvas->format, 0x40, 0x40, 0x60);
  // The top and bottom lines are two pixels longer than the image, so they also cover the corners.
  // The frame lies in the gap around the image and hides none of its pixels.
  const SDL_Rect sides[] = {{bounds.x - 1, bounds.y - 1, bounds.w + 2, 1},
                            {bounds.x - 1, bounds.y + bounds.h, bounds.w + 2, 1},
                            {bounds.x - 1, bounds.y, 1, bounds.h},
                            {bounds.x + bounds.w, bounds.y, 1, bounds.h}};
  for (const SDL_Rect& side : sides) SDL_FillRect(canvas, &side, colour);
}

// places has one rectangle per image in the same order, so an index into the images is also an
// index into places.
struct SheetLayout {
  std::vector<SDL_Rect> places;
  int width = 0;
  int height = 0;
};

// Rows left to right, a new row when the next image would pass maxWidth.
SheetLayout LayOutInRows(const std::vector<Surface>& images, int maxWidth) {
  constexpr int kGap = 16;
  SheetLayout layout;
  int x = kGap;
  int y = kGap;
  int rowHeight = 0;
  for (const Surface& image : images) {
    // The first image of a row is placed even if it is too wide, so no empty row arises and the
    // sheet can become wider than maxWidth. For a limit of 100 and two images 40 wide, the second
    // would start at 72 and end at 128 with its gap, so it moves to a new row.
    if (x > kGap && x + image->w + kGap > maxWidth) {
      x = kGap;
      y += rowHeight + kGap;
      // Reset so that a tall image in the finished row does not push later rows further down.
      rowHeight = 0;
    }
    layout.places.push_back({x, y, image->w, image->h});
    // The widest row, with its right-hand gap, sets the width of the sheet.
    layout.width = std::max(layout.width, x + image->w + kGap);
    x += image->w + kGap;
    rowHeight = std::max(rowHeight, image->h);
  }
  // y is still the top of the last row, whose height has not been added yet. Without images this
  // would leave only the gaps, but ParseSheetArguments insists on at least one input.
  layout.height = y + rowHeight + kGap;
  return layout;
}

struct SheetRequest {
  std::string output;
  double scale = 1.0;
  int maxWidth = 1600;
  std::vector<std::string> inputs;
};

SheetRequest ParseSheetArguments(const std::vector<std::string_view>& args) {
  // args[0] is "--sheet" itself and args[1] the output file; options and inputs start at index 2.
  if (args.size() < 2) throw UsageError("--sheet needs an output file and at least one SVG");
  SheetRequest request;
  request.output = args[1];
  for (std::size_t i = 2; i < args.size(); ++i) {
    // An option that comes last has no value, so it falls through to the "--" branch and is
    // reported as incomplete.
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--scale" && hasValue) {
      request.scale = ParseNumber<double>(args[++i], "--scale");
      // ParseNumber lets 0 through, which is fine for sizes but would leave nothing to draw as a
      // scale.
      if (request.scale <= 0.0) throw UsageError("--scale must be above 0");
    } else if (args[i] == "--width" && hasValue) {
      // A width of 0 is accepted and puts each image on a row of its own, as any second image
      // passes the limit.
      request.maxWidth = ParseNumber<int>(args[++i], "--width");
    } else if (args[i].starts_with("--")) {
      throw UsageError("unknown or incomplete option '" + std::string(args[i]) + "'");
    } else {
      // Options may stand between file names. They still apply to the whole sheet, because the
      // images are loaded only after all arguments have been read.
      request.inputs.emplace_back(args[i]);
    }
  }
  if (request.inputs.empty()) throw UsageError("--sheet needs at least one SVG");
  return request;
}

void MakeSheet(const SheetRequest& request) {
  std::vector<Surface> images;
  // All images are loaded before anything is drawn, since the layout needs their sizes. A file
  // that fails throws here, before the output file is opened.
  for (const std::string& input : request.inputs)
    images.push_back(LoadScaled(input, request.scale));
  const SheetLayout layout = LayOutInRows(images, request.maxWidth);
  Surface sheet = NewCanvas(layout.width, layout.height);
  PaintCheckerboard(sheet.get());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // A copy, because SDL_BlitSurface writes the clipped rectangle back into its destination
    // argument, while the layout must keep the planned position for the listing below.
    SDL_Rect place = layout.places[i];
    // Outline first, image second, so the picture is drawn last.
    OutlineBounds(sheet.get(), place);
    SDL_BlitSurface(images[i].get(), nullptr, sheet.get(), &place);
    std::cout << layout.places[i].x << ' ' << layout.places[i].y << ' ' << images[i]->w << 'x'
              << images[i]->h << ' ' << request.inputs[i] << '\n';
  }
  SavePng(sheet.get(), request.output);
  std::cout << request.output << ": " << layout.width << 'x' << layout.height << '\n';
}

void MakeSingle(const std::vector<std::string_view>& args) {
  if (args.size() != 4) throw UsageError("expected IN.svg OUT.png WIDTH HEIGHT");
  const std::string input(args[0]);
  const std::string output(args[1]);
  const int width = ParseNumber<int>(args[2], "WIDTH");
  const int height = ParseNumber<int>(args[3], "HEIGHT");
  const std::string svg = ReadWholeFile(input);
  WarnAboutIgnoredElements(input, svg);
  // The picture keeps its aspect ratio inside the box, so it can be smaller than asked for on one
  // side; that is why the message prints the surface's real size.
  const Surface image = RasteriseSvg(input, svg, width, height);
  SavePng(image.get(), output);
  std::cout << output << ": " << image->w << 'x' << image->h << " from " << input << '\n';
}

// Turns errors into exit codes: 0 for success, 2 with the usage text for a wrong command line, 1
// for a file or SDL failure.
int Run(const std::vector<std::string_view>& args) {
  try {
    if (args.empty()) throw UsageError("no arguments");
    // Created inside the try block so that a failed start is reported like other errors. It
    // outlives the surfaces and streams, which are all local to the calls below.
    const SdlSession session;
    if (args[0] == "--sheet") {
      MakeSheet(ParseSheetArguments(args));
    } else {
      MakeSingle(args);
    }
    return 0;
  } catch (const UsageError& error) {
    std::cerr << "lanehold_svgpreview: " << error.what() << '\n' << kUsage;
    return 2;
  } catch (const PreviewError& error) {
    std::cerr << "lanehold_svgpreview: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace
}  // namespace lanehold

// SDL.h renames main on some platforms to wrap it in its own entry point, which needs exactly this
// argc and argv signature.
int main(int argc, char* argv[]) {
  // Skips the program's name. The views point into argv, whose strings last as long as the program
  // runs.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return lanehold::Run(args);
}
