/*
 * Places an object's children on a regular lattice by setting their local positions. Reposition
 * runs at Start and again in LateUpdate when repositionNow is set; it gathers the children that
 * count, derives the block's size, then positions each by its index.
 */
#include "platform/widgets/Grid.h"

#include <algorithm>
#include <vector>

#include "platform/scene/EnumField.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Grid);

namespace {

constexpr EnumNames<GridArrangement, 2> kArrangementNames{
    {{"Horizontal", GridArrangement::Horizontal}, {"Vertical", GridArrangement::Vertical}}};

struct Cell {
  int column = 0;
  int row = 0;
};

}  // namespace

void ParseField(std::string_view text, GridArrangement& value, const FieldContext&) {
  ParseEnumField(text, value, kArrangementNames);
}

void Grid::DescribeFields(FieldList<Grid>& fields) {
  fields.Add("arrangement", &Grid::arrangement)
      .Add("cellWidth", &Grid::cellWidth)
      .Add("cellHeight", &Grid::cellHeight)
      .Add("maxPerLine", &Grid::maxPerLine)
      .Add("hideInactive", &Grid::hideInactive)
      .Add("pivot", &Grid::pivot)
      .Add("repositionNow", &Grid::repositionNow);
}

void Grid::Start() {
  Reposition();
}

void Grid::LateUpdate() {
  if (repositionNow) Reposition();
}

void Grid::Reposition() {
  repositionNow = false;
  std::vector<GameObject*> placed;
  for (const auto& child : Object().Children()) {
    // Skipped children leave no gap, since indexes are given only to those that are placed.
    if (child->IsDestroyed() || (hideInactive && !child->ActiveSelf())) continue;
    placed.push_back(child.get());
  }
  if (placed.empty()) return;

  const int count = static_cast<int>(placed.size());
  // Capped at the child count so the pivot works on cells in use: two children with maxPerLine 5
  // span one cell width, not four.
  const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
  // Rounds up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
  const int lines = (count + perLine - 1) / perLine;
  const bool rows = arrangement == GridArrangement::Horizontal;
  // With 3 per line, index 5 is column 2, row 1 when horizontal, and column 1, row 2 when
  // vertical.
  const auto cellOf = [&](int index) {
    return rows ? Cell{index % perLine, index / perLine} : Cell{index / perLine, index % perLine};
  };
  const int columns = rows ? perLine : lines;
  const int rowCount = rows ? lines : perLine;
  // From the first cell's centre to the last's, shifted so the pivot lands on the origin.
  const Vec2 span{(columns - 1) * cellWidth, (rowCount - 1) * cellHeight};
  const Vec2 fraction = PivotFraction(pivot);
  // A fraction of (0.5, 0.5) over a span of 400 by 200 starts at (-200, 100), centring the block.
  const Vec2 origin{-fraction.x * span.x, (1 - fraction.y) * span.y};
  for (int i = 0; i < count; ++i) {
    const Cell cell = cellOf(i);
    placed[static_cast<std::size_t>(i)]->SetLocalPosition(
        origin + Vec2{cell.column * cellWidth, -cell.row * cellHeight});
  }
}

}  // namespace lanehold
