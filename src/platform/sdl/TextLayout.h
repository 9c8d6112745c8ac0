#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RenderList.h"

namespace lanehold {

// Width of a run of text in pixels, as the font measures it.
using MeasureText = std::function<float(std::string_view)>;

// The lines of a label: broken at "\n", and, when `maxWidth` is above 0, between words so that
// each line fits. A word wider than `maxWidth` stays whole on a line of its own.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const MeasureText& measure);

// The left edge of something `width` wide, aligned inside a span from `left` that is
// `spanWidth` wide.
float AlignedLeft(TextAlign align, float left, float spanWidth, float width);

// The top-left corner of a text block of `width` × `height` in `box`: aligned across as the
// label says and centred down.
Vec2 PlaceBlock(const ScreenRect& box, TextAlign align, float width, float height);

}  // namespace lanehold
