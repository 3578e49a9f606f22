#pragma once

#include "engine/scene/node.h"

namespace tandrel {

class UIManager;

// The nodes that the areas of a scene share. Each area's builder receives it.
struct MainLayout {
  // Always active. Add a manager to it, or to a child of its own if it leaves the scene.
  Node& managers;
  // The board's canvas, in camera units.
  Node& world;
  // Holds `screenRoot`, above the board.
  Node& canvas;
  // The UI shell finds every screen and popup under these two. Later popups lie above earlier ones.
  Node& screenRoot;
  Node& popupRoot;
  // Toasts and flying rewards, above the popups.
  Node& priorityCanvas;
  UIManager& ui;
};

// The camera, the page's gradient, the canvases and the UI shell.
MainLayout BuildMainLayout(Node& root);

}  // namespace tandrel
