#pragma once

#include "engine/ui/layout_group.h"

namespace tandrel {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridSettings {
  Vec2 cellSize{100, 100};
  Vec2 spacing{0};
  Padding padding{};
  GridCorner startCorner = GridCorner::UpperLeft;
  // `Horizontal` fills the rows first.
  Axis startAxis = Axis::Horizontal;
  // See `Anchor`.
  Vec2 childAlignment = Anchor::TopLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
};

// A grid of equal cells whose last line, when it is short, is aligned on its own.
class GridLayoutGroupExtended : public LayoutGroup {
 public:
  explicit GridLayoutGroupExtended(GridSettings settings) : settings(settings) {}

  GridSettings settings;

 private:
  void Arrange() override;
  // Columns and rows.
  Vec2i Capacity(int childCount) const;
};

}  // namespace tandrel
