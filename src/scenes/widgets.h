#pragma once

#include <string>

#include "engine/effects/particle_effect.h"
#include "engine/effects/toast.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shapes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "scenes/theme.h"

// The pieces that screens are made of. Each adds one child to `parent`.
namespace tandrel {

Text& AddText(Node& parent, const Placement& placement, std::string text, Color color, TextStyle style);
Text& AddText(Node& parent, const Placement& placement, std::string text, Color color, float size);
// White with a shadow, for coloured backgrounds.
Text& AddLightText(Node& parent, const Placement& placement, std::string text, float size);
// Wrapped, in the muted ink.
Text& AddParagraph(Node& parent, const Placement& placement, std::string text, float size = Theme::kBodyText);

// `art` names a picture in resources/Art.
Image& AddImage(Node& parent, const Placement& placement, std::string art, Color tint = kWhite);
Panel& AddPanel(Node& parent, const Placement& placement, Color color, float radius = 0);
// A rounded panel with a darker lip.
Panel& AddCard(Node& parent, const Placement& placement, Color color = kWhite, float radius = Theme::kRadius);
Panel& AddGradient(Node& parent, const Placement& placement, Theme::Gradient gradient);
// Fills the parent with the pale landscape behind the menus and the board.
Node& AddPageBackground(Node& parent);
// Pale rays from the node's centre, which fade out at half its longer side. They stand still, so that a
// resting screen costs nothing to draw.
Node& AddSunburst(Node& parent, const Placement& placement, float alpha = 0.14f);
// Fills the parent and catches every touch.
Node& AddBlocker(Node& parent);

struct ButtonWidget {
  // Calls `action` at every click for as long as `owner` lives.
  template <typename Owner, typename Action>
  void OnClick(Owner& owner, Action action) const {
    button.onClick.Subscribe(owner, std::move(action));
  }

  // Move, scale, show and hide this one.
  Node& node;
  Button& button;
  // Shrinks under the finger. It covers the button above its lip; add icons and labels to it.
  Node& face;
};

struct TextButtonWidget : ButtonWidget {
  Text& label;
};

// Every button clicks, taps and shrinks when pressed. `name` is the short name by which the driver knows it.
// This one has no looks of its own.
ButtonWidget AddBareButton(Node& parent, std::string name, const Placement& placement);
// A glossy card; its `Panel` is on the face's parent.
ButtonWidget AddButton(Node& parent, std::string name, const Placement& placement, Color color);
// With an `icon`, that and the label stand side by side in the middle.
TextButtonWidget AddTextButton(Node& parent, std::string name, const Placement& placement, Color color,
                               std::string label, std::string icon = {});
ButtonWidget AddIconButton(Node& parent, std::string name, const Placement& placement, Color color,
                           std::string icon, Color iconTint = kWhite);
// The round red button named "close", centred at an offset from a point of the parent.
ButtonWidget AddCloseButton(Node& parent, Vec2 anchor, Vec2 position);

// A pill-shaped track; the slider sits on its node.
Slider& AddProgressBar(Node& parent, const Placement& placement, Color fill, Color track = Theme::kLilac);
// A masked scroll view whose content stacks its children from the top and grows with them.
ScrollView& AddScrollList(Node& parent, const Placement& placement, float spacing, float padding = 0);
TextField& AddTextField(Node& parent, std::string name, const Placement& placement, std::string placeholder,
                        TextField::Settings settings);

// A short message on a dark pill.
Toast& AddToast(Node& parent);

// Effects, for `Node::Add<ParticleEffect>`.
ParticleSettings SparkleBurst(Color color = Theme::kGold);
ParticleSettings ConfettiBurst();

}  // namespace tandrel
