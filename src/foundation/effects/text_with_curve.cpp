/*
 * Rebuilds the text's character quads and moves each visible one by a transform that the subclass
 * supplies, either on demand or in late updates once those are enabled.
 */
#include "foundation/effects/text_with_curve.h"

#include "engine/ui/text.h"

namespace tandrel {

void TextWithCurve::ForceUpdate() {
  if (auto* text = GetNode().Get<Text>()) UpdateCharacters(*text);
}

void TextWithCurve::LateUpdate() {
  auto* text = isUpdateEnabled ? GetNode().Get<Text>() : nullptr;
  // When the text itself has changed, the curve isn't asked, so a change in it is still reported
  // at the next ask.
  if (text && (text->HavePropertiesChanged() || ParametersHaveChanged())) UpdateCharacters(*text);
}

void TextWithCurve::UpdateCharacters(Text& text) const {
  const std::span<CharacterQuad> characters = text.RebuildGeometry();
  const Rect bounds = text.MeshBounds();
  for (int i = 0; i < std::ssize(characters); ++i) {
    CharacterQuad& character = characters[i];
    if (!character.isVisible) continue;
    const Vec2 middle{(character.corners[0].x + character.corners[2].x) / 2, character.baseline};
    const Transform transform = ComputeTransformationMatrix(middle, bounds, i);
    // The transform works about the origin, so each corner is taken relative to the baseline's
    // middle and put back afterwards.
    for (Vec2& corner : character.corners) corner = transform(corner - middle) + middle;
  }
}

}  // namespace tandrel
