#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace tandrel {

class Painter;

// Something that is drawn, usually into its node's rectangle. Lengths are in the units of its canvas.
// Graphics take no touches; see `TouchTarget`.
class Graphic : public Component {
 public:
  explicit Graphic(Color color = kWhite) : color(color) {}

  Color GetColor() const { return color; }
  void SetColor(Color newColor) { color = newColor; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // In the node's own coordinates: the painter holds the transform, the groups' alpha and the mask.
  virtual void Draw(Painter& painter) = 0;
  // Whether nothing shows through anywhere in its rectangle.
  virtual bool IsOpaque() const { return false; }

 private:
  Color color;
};

}  // namespace tandrel
