#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"

namespace tandrel {

class Component;
class Graphic;
class Node;
class Text;

// What a graphic inherits from the nodes above it.
struct DrawContext {
  // From its canvas's world to screen pixels.
  Transform worldToScreen;
  // In screen pixels.
  Rect clip;
  float alpha = 1;
  int sortingOrder = 0;
  bool isOnCanvas = false;
};

struct DrawItem {
  // From the node's coordinates to screen pixels.
  Transform ToScreen() const;

  Graphic* graphic;
  DrawContext context;
  int hierarchyOrder;
};

class SceneWalk {
 public:
  // The running scene's graphics from the bottom up, less those that are faded out, scaled to nothing or
  // behind one that covers the screen. Valid until the next call.
  const std::vector<DrawItem>& Collect();

 private:
  enum class Role { None, Graphic, Canvas, Group, Mask };

  Role RoleOf(const Component& component);
  void Visit(const Node& node, DrawContext context);

  std::vector<DrawItem> items;
  // Casting every component in every frame would take most of the walk's time.
  std::unordered_map<const std::type_info*, Role> roles;
};

// The texts that are not empty, faded out, masked away or off the screen, in drawing order. Needs no
// renderer.
std::vector<const Text*> VisibleTexts();

}  // namespace tandrel
