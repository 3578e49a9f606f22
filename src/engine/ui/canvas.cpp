/*
 * Creates the node that a canvas lives on: a world canvas keeps the default placement, and the
 * other kinds are centred at the screen's size.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"

namespace tandrel {

Node& AddCanvas(Node& parent, std::string name, CanvasKind kind, int sortingOrder) {
  const Placement placement =
      kind == CanvasKind::World ? Placement{} : Centered(Screen::Size() * 0.5f, Screen::Size());
  Node& canvas = parent.AddChild(std::move(name), placement);
  canvas.SetSortingOrder(sortingOrder);
  canvas.Add<Canvas>(kind);
  return canvas;
}

}  // namespace tandrel
