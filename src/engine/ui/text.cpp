/*
 * Keeps a lazily built layout of a string and draws its glyphs. Changes to the text or style drop
 * the layout, and the next call that needs it goes through `Layout`, which builds it and fits it
 * to the node's current rectangle. Callers may edit a copy of the quads, which `Draw` prefers
 * until a new fit discards it.
 */
#include "engine/ui/text.h"

#include "engine/core/strings.h"
#include "engine/draw/painter.h"
#include "engine/text/text_layout.h"

namespace tandrel {

Text::Text(std::string text, Color color, TextStyle style)
    : Graphic(color), text(std::move(text)), style(style) {}

Text::~Text() = default;

void Text::SetText(std::string newText) {
  if (text == newText) return;
  text = std::move(newText);
  layout.reset();
}

std::string Text::PlainText() const {
  std::u32string plain;
  for (const Character& character : ReadCharacters(text, false, style.isRich)) plain += character.codePoint;
  return EncodeUtf8(plain);
}

void Text::SetStyle(const TextStyle& newStyle) {
  if (style == newStyle) return;
  style = newStyle;
  layout.reset();
}

void Text::SetFontSize(float size) {
  TextStyle resized = style;
  resized.size = size;
  SetStyle(resized);
}

// The layout stays, because `Draw` reads the shadow straight from the style.
void Text::SetShadow(Color color, Vec2 offset) {
  style.shadowColor = color;
  style.shadowOffset = offset;
}

float Text::PreferredWidth() const {
  return Layout().PreferredWidth();
}

float Text::PreferredHeight() const {
  return Layout().PreferredHeight();
}

std::span<CharacterQuad> Text::RebuildGeometry() {
  // The span points into this copy, so it is valid only until a later layout resets `editedQuads`.
  editedQuads = Layout().Quads();
  return *editedQuads;
}

bool Text::HavePropertiesChanged() const {
  // Called for its side effect: it discards the edited quads if the text has to be fitted again.
  Layout();
  return !editedQuads;
}

Rect Text::MeshBounds() const {
  return Layout().Bounds();
}

Rect Text::CaretAt(int index) const {
  return Layout().CaretAt(index);
}

int Text::IndexAt(Vec2 point) const {
  return Layout().IndexAt(point);
}

void Text::Draw(Painter& painter) {
  const TextLayout& laidOut = Layout();
  // Edited corners may lie outside the laid out bounds, so those bounds can't rule them out.
  if (!editedQuads && !painter.IsInSight(laidOut.Bounds())) return;
  const std::vector<CharacterQuad>& quads = editedQuads ? *editedQuads : laidOut.Quads();

  const auto drawAll = [&](Vec2 offset, auto colorOf) {
    for (std::size_t i = 0; i < quads.size(); ++i) {
      if (!quads[i].isVisible) continue;
      // Marks and quads go by the same index, and edits can't change the number of quads.
      const TextLayout::Mark& mark = laidOut.Marks()[i];
      const auto& [a, b, c, d] = quads[i].corners;
      painter.DrawGlyph(mark.glyph, laidOut.FontSize(), {a + offset, b + offset, c + offset, d + offset},
                        colorOf(mark) * kWhite.WithAlpha(Alpha()));
    }
  };
  if (style.shadowColor.a > 0) {
    // It fades ahead of the letters, or it would show through them.
    const float opacity = Alpha() * painter.GroupAlpha();
    // `drawAll` multiplies by the alpha once more: at an alpha of 0.5 in a fully visible group,
    // the shadow is drawn at 0.25 * 0.5 = 0.125 of its strength.
    const Color shadow = style.shadowColor * kWhite.WithAlpha(opacity * opacity);
    drawAll(style.shadowOffset, [&](const TextLayout::Mark&) { return shadow; });
  }
  drawAll({0, 0}, [&](const TextLayout::Mark& mark) {
    // Emoji are tinted white to keep their own colours. The text's alpha is taken out here because
    // `drawAll` applies it.
    return mark.glyph.face == FontFace::Emoji ? kWhite : mark.color.value_or(GetColor().WithAlpha(1));
  });
}

const TextLayout& Text::Layout() const {
  if (!layout) layout = std::make_unique<TextLayout>(text, style);
  // Checked on each call, since the node's rectangle can change without this class being told.
  if (layout->FitInto(GetNode().LocalRect())) editedQuads.reset();
  return *layout;
}

}  // namespace tandrel
