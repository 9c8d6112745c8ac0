#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Widget.h"

namespace lanehold {

// Horizontal fills a row before starting the next one below (row-major); Vertical fills a
// column before starting the next one to the right.
enum class GridArrangement { Horizontal, Vertical };

void ParseField(std::string_view text, GridArrangement& value, const FieldContext&);

// Lays its children out in cells of `cellWidth` × `cellHeight` local units, in child order:
// the first child's position is the grid's origin, rows go down and columns go right. The
// block as a whole is placed on the origin by `pivot` (TopLeft: the first cell's centre sits
// on it).
class Grid : public Component {
 public:
  GridArrangement arrangement = GridArrangement::Horizontal;
  float cellWidth = 200;
  float cellHeight = 200;
  int maxPerLine = 0;        // cells in a row (Horizontal) or column (Vertical); 0: one line
  bool hideInactive = true;  // inactive children take no cell
  Pivot pivot = Pivot::TopLeft;
  bool repositionNow = false;  // lays the children out after this frame's updates

  static void DescribeFields(FieldList<Grid>& fields);

  // Places the children now.
  void Reposition();

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace lanehold
