#pragma once

#include "engine/scene/node.h"

namespace tandrel {

struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};

// Places its node's active children at the end of every frame, inner groups first.
class LayoutGroup : public Component {
 public:
  // Does it now for every group on the node and below it, for code that needs the result within the frame.
  static void RebuildBranch(Node& branch);

 protected:
  // Puts a child's top left corner at an offset (right, down) from this node's top left corner.
  void PlaceChild(Node& child, Vec2 offset) const;
  std::vector<Node*> ArrangedChildren() const;
  // The offset at which something of that size lies when it is aligned inside the padding; see `Anchor`.
  Vec2 AlignedOffset(Vec2 size, const Padding& padding, Vec2 alignment) const;

 private:
  virtual void Arrange() = 0;
  void LateUpdate() override;
};

// Marks a child that its parent's layout group leaves alone.
class IgnoreLayout : public Component {};

enum class Axis { Horizontal, Vertical };

struct StackSettings {
  Axis axis = Axis::Vertical;
  float spacing = 0;
  Padding padding{};
  // Where the children gather when there is room to spare; see `Anchor`.
  Vec2 alignment = Anchor::Center;
  // Makes the node as long, along the axis, as its children need.
  bool fitsContent = false;
};

// A row or a column of children, each at its own size.
class StackLayout : public LayoutGroup {
 public:
  explicit StackLayout(StackSettings settings) : settings(settings) {}

  StackSettings settings;

 private:
  void Arrange() override;
};

// Keeps its node as wide as the node's `Text` wants to be, so that a label can stand in a row.
class FitToText : public LayoutGroup {
 public:
  explicit FitToText(float maxWidth) : maxWidth(maxWidth) {}

 private:
  void Arrange() override;

  float maxWidth;
};

}  // namespace tandrel
