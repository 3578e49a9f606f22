#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace tandrel {

// A radius that makes a pill or a disc of any rectangle.
inline constexpr float kFullyRound = 1e6f;

struct PanelStyle {
  // At most half the shorter side.
  float radius = 0;
  // The height of the darker edge along the bottom, inside the rectangle, and how dark it is.
  float lip = 0;
  float lipShade = 0.82f;
  // Above 0, only an outline of this width is drawn.
  float stroke = 0;
  // Above 0, the edge fades out over this distance, as a shadow's does.
  float blur = 0;
  // Makes a gradient from the graphic's colour at the top. It fades with the graphic's alpha.
  std::optional<Color> bottomColor{};
  // Never higher than it is wide, so that the stub of a bar stays inside the round end of its track.
  bool shrinksToDisc = false;
};

// A rounded rectangle, drawn as a nine-slice image, so it is sharp at any size.
class Panel : public Graphic {
 public:
  explicit Panel(Color color = kWhite, PanelStyle style = {}) : Graphic(color), style(style) {}

  void Draw(Painter& painter) override;
  bool IsOpaque() const override;

  PanelStyle style;
};

// A ring with round ends that fills clockwise from the top, inside the rectangle.
class Arc : public Graphic {
 public:
  Arc(Color color, float thickness, float fill = 1) : Graphic(color), thickness(thickness), fill(fill) {}

  // From 0 to 1.
  float Value() const { return fill; }
  void SetValue(float value) { fill = value; }
  void Draw(Painter& painter) override;

 private:
  float thickness;
  float fill;
};

// A straight line with round ends between two points in world coordinates.
class Line : public Graphic {
 public:
  explicit Line(float width, Color color = kWhite) : Graphic(color), width(width) {}

  void Draw(Painter& painter) override;

  Vec2 from{0};
  Vec2 to{0};
  float width;
};

// Wedges around the rectangle's centre, which fade out at half its longer side.
class Rays : public Graphic {
 public:
  Rays(Color color, int count) : Graphic(color), count(count) {}

  void Draw(Painter& painter) override;

 private:
  int count;
};

}  // namespace tandrel
