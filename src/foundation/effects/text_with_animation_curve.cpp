/*
 * Gives each character a transform that lifts it onto the curve, tilts it along the slope and
 * applies its own scale. `Init` sizes the scales from the text's rebuilt geometry and switches
 * updating on; before that there are none, so setting one does nothing and reading one gives 1.
 */
#include "foundation/effects/text_with_animation_curve.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace tandrel {
namespace {

// The stretch of the curve over which its slope is measured.
constexpr float kTangentStep = 0.0001f;

}  // namespace

void TextWithAnimationCurve::Init() {
  auto* text = GetNode().Get<Text>();
  if (!text) {
    Log::Error("The text component of the curved title \"{}\" is missing.", GetNode().Name());
    return;
  }
  scaleArray.resize(text->RebuildGeometry().size());
  isAnimating = true;
  ResetAllCharScales();
  EnableUpdate(true);
}

void TextWithAnimationCurve::SetScaleForCharIndex(int index, Vec2 scale) {
  if (index < 0 || index >= CharacterCount()) return;
  scaleArray[index] = scale;
  ForceUpdate();
}

Vec2 TextWithAnimationCurve::GetCharScale(int index) const {
  return index >= 0 && index < CharacterCount() ? scaleArray[index] : Vec2{1};
}

void TextWithAnimationCurve::ResetAllCharScales() {
  std::ranges::fill(scaleArray, Vec2{1});
  ForceUpdate();
}

bool TextWithAnimationCurve::ParametersHaveChanged() {
  const bool hasChanged = curveScale != previousCurveScale || animationCurve != previousCurve;
  previousCurveScale = curveScale;
  previousCurve = animationCurve;
  // After `Init` this is true on every call, whether or not the curve has changed.
  return hasChanged || isAnimating;
}

Transform TextWithAnimationCurve::ComputeTransformationMatrix(Vec2 charMidBaselinePos, const Rect& meshBounds,
                                                              int charIdx) const {
  const float width = meshBounds.Width();
  // Text without width would divide by zero, so it takes the curve's start.
  const float place = width > 0 ? (charMidBaselinePos.x - meshBounds.min.x) / width : 0;
  const float height = animationCurve.Evaluate(place) * curveScale;
  const float climb = animationCurve.Evaluate(place + kTangentStep) * curveScale - height;
  // Climb and run cover the same tiny stretch: with a curve slope of 2, a `curveScale` of 100 and
  // a width of 200, both are about 0.02, which gives 45 degrees.
  const float angle = glm::degrees(std::atan2(climb, width * kTangentStep));
  return Transform::Compose({0, height}, angle, GetCharScale(charIdx));
}

}  // namespace tandrel
