/*
 * Places the children in equal cells, line by line along the start axis. It first settles the
 * columns and rows, from a fixed count or from the room inside the padding. Each child's cell is
 * then mirrored to suit the start corner, and offset by the alignment of a block as wide as that
 * child's own line.
 */
#include "foundation/grid_layout_group_extended.h"

#include <algorithm>

namespace tandrel {
namespace {

constexpr float kTolerance = 0.001f;

int LinesFor(int cells, int cellsPerLine) {
  // Rounds up: 7 cells at 3 a line take (7 + 2) / 3 = 3 lines.
  return (cells + cellsPerLine - 1) / cellsPerLine;
}

int CellsThatFit(float room, float cell, float spacing, int atMost) {
  // Without a positive pitch the division below makes no sense, so all cells count as fitting.
  if (cell + spacing <= 0) return atMost;
  // A line of n cells has only n - 1 gaps, so one spacing is added to the room: 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. The tolerance keeps rounding from losing such an exact
  // fit.
  const float cells = (room + spacing + kTolerance) / (cell + spacing);
  // Never below 1, because the caller divides by the result.
  return static_cast<int>(std::clamp(cells, 1.0f, static_cast<float>(atMost)));
}

}  // namespace

void GridLayoutGroupExtended::Arrange() {
  const std::vector<Node*> children = ArrangedChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;

  const int along = settings.startAxis == Axis::Horizontal ? 0 : 1;
  const int across = 1 - along;
  const Vec2i capacity = Capacity(count);
  const int cellsPerLine = capacity[along];
  const Vec2 pitch = settings.cellSize + settings.spacing;
  const GridCorner corner = settings.startCorner;

  for (int i = 0; i < count; ++i) {
    Vec2i cell;
    cell[along] = i % cellsPerLine;
    cell[across] = i / cellsPerLine;
    // The grid as this child's line sees it: only as long as that line.
    Vec2i used;
    // With 7 children at 3 a line, the third line has min(3, 7 - 6) = 1 cell.
    used[along] = std::min(cellsPerLine, count - cell[across] * cellsPerLine);
    used[across] = std::min(capacity[across], LinesFor(count, cellsPerLine));
    if (corner == GridCorner::UpperRight || corner == GridCorner::LowerRight) cell.x = used.x - 1 - cell.x;
    if (corner == GridCorner::LowerLeft || corner == GridCorner::LowerRight) cell.y = used.y - 1 - cell.y;

    Placement placement = children[i]->GetPlacement();
    placement.anchorMin = placement.anchorMax = Anchor::TopLeft;
    placement.sizeDelta = settings.cellSize;
    children[i]->SetPlacement(placement);
    // Multiplying by the pitch counts a gap after the last cell too, so one spacing comes off: 3 *
    // 110 - 10 = 320.
    const Vec2 start =
        AlignedOffset(Vec2(used) * pitch - settings.spacing, settings.padding, settings.childAlignment);
    PlaceChild(*children[i], start + Vec2(cell) * pitch);
  }
}

Vec2i GridLayoutGroupExtended::Capacity(int childCount) const {
  // A count of 0 or less would break the division in `LinesFor`.
  const int fixed = std::max(settings.constraintCount, 1);
  if (settings.constraint == GridConstraint::FixedColumnCount) return {fixed, LinesFor(childCount, fixed)};
  if (settings.constraint == GridConstraint::FixedRowCount) return {LinesFor(childCount, fixed), fixed};
  const Vec2 room = GetNode().Size() - settings.padding.Total();
  return {CellsThatFit(room.x, settings.cellSize.x, settings.spacing.x, childCount),
          CellsThatFit(room.y, settings.cellSize.y, settings.spacing.y, childCount)};
}

}  // namespace tandrel
