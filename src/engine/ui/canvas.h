#pragma once

#include "engine/scene/node.h"

namespace tandrel {

enum class CanvasKind {
  // Camera units around the camera's origin. It takes no part in UI touches.
  World,
  // Covers the screen with its pivot in the middle; one unit is one pixel.
  Screen,
  // A screen canvas for what a phone would show above the app (an ad, the store's sheet). It works while the
  // UI is disabled, and a touch that begins on it never reaches the game.
  System,
};

// Only what lies under a canvas is drawn. A canvas sits directly under a root, or under nodes that don't
// move.
class Canvas : public Component {
 public:
  explicit Canvas(CanvasKind kind) : kind(kind) {}

  const CanvasKind kind;
};

Node& AddCanvas(Node& parent, std::string name, CanvasKind kind, int sortingOrder);

// Fades everything on its node and below, and decides whether that takes touches.
class CanvasGroup : public Component {
 public:
  explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  void SetTakesTouches(bool takesTouches) { interactable = blocksRaycasts = takesTouches; }

  // When false, the controls below ignore the touches that reach them.
  bool interactable = true;
  // When false, touches pass through. Alpha makes no difference to touches.
  bool blocksRaycasts = true;

 private:
  float alpha;
};

// Cuts the drawing and the touches of its node's descendants to the node's rectangle, which must be upright.
class Mask : public Component {};

}  // namespace tandrel
