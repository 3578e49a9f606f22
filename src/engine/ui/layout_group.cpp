/*
 * Positions child nodes from their sizes, which therefore have to be settled first. Both
 * `LateUpdate` and `RebuildBranch` end in `Arrange`, the one through recursion and the other
 * through a list. A stack measures its children, may resize its own node, and only then places
 * them.
 */
#include "engine/ui/layout_group.h"

namespace tandrel {

void LayoutGroup::RebuildBranch(Node& branch) {
  const std::vector<LayoutGroup*> groups = branch.GetAll<LayoutGroup>();
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    if ((*group)->IsEnabled()) (*group)->Arrange();
  }
}

// Subtracting the child's own corner makes its pivot irrelevant: a child 40 wide with a central
// pivot has `rect.min.x` at -20, so it lands 20 to the right of the offset.
void LayoutGroup::PlaceChild(Node& child, Vec2 offset) const {
  const Rect own = GetNode().LocalRect();
  const Rect rect = child.LocalRect();
  child.SetLocalPosition({own.min.x + offset.x - rect.min.x, own.max.y - offset.y - rect.max.y});
}

std::vector<Node*> LayoutGroup::ArrangedChildren() const {
  std::vector<Node*> arranged;
  arranged.reserve(GetNode().Children().size());
  for (const auto& child : GetNode().Children()) {
    if (child->IsActive() && !child->Get<IgnoreLayout>()) arranged.push_back(child.get());
  }
  return arranged;
}

// Alignment counts upwards but offsets count downwards, hence `1 - alignment.y`. Children that are
// too big make `spare` negative and, when centred, stick out equally on both sides.
Vec2 LayoutGroup::AlignedOffset(Vec2 size, const Padding& padding, Vec2 alignment) const {
  const Vec2 spare = GetNode().Size() - padding.Total() - size;
  return Vec2{padding.left, padding.top} + spare * Vec2{alignment.x, 1 - alignment.y};
}

// Only a child's own group can change that child's size, so deeper groups can wait for their own turn.
void LayoutGroup::LateUpdate() {
  for (const auto& child : GetNode().Children()) {
    auto* inner = child->IsActive() ? child->Get<LayoutGroup>() : nullptr;
    if (inner && inner->IsEnabled()) inner->LateUpdate();
  }
  Arrange();
}

void StackLayout::Arrange() {
  const int along = settings.axis == Axis::Horizontal ? 0 : 1;
  const std::vector<Node*> children = ArrangedChildren();
  // Starting one spacing short cancels the one after the last child: three children of 50 with a
  // spacing of 10 give -10 + 3 * 60 = 170.
  float length = children.empty() ? 0 : -settings.spacing;
  for (const Node* child : children) length += child->Size()[along] + settings.spacing;

  if (settings.fitsContent) {
    Vec2 size = GetNode().Size();
    size[along] = length + settings.padding.Total()[along];
    if (size != GetNode().Size()) GetNode().SetSize(size);
  }

  float next = AlignedOffset(Vec2{length}, settings.padding, settings.alignment)[along];
  for (Node* child : children) {
    Vec2 offset = AlignedOffset(child->Size(), settings.padding, settings.alignment);
    offset[along] = next;
    PlaceChild(*child, offset);
    next += child->Size()[along] + settings.spacing;
  }
}

}  // namespace tandrel
