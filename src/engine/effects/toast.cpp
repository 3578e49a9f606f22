/*
 * Fits a toast to its text once, when it starts, and then leaves the rest to one sequence of
 * tweens. Text and font size therefore have to be set before the start hook, as later changes
 * don't resize the backdrop.
 */
#include "engine/effects/toast.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"

namespace tandrel {
namespace {

constexpr Vec2 kBackdropPadding{44, 24};
constexpr float kScreenMargin = 24;
constexpr float kStartScale = 0.6f;
constexpr float kRise = 110;
constexpr Seconds kPopTime = 0.25s;
constexpr Seconds kLifetime = 1.9s;
constexpr Seconds kFadeTime = 0.4s;

}  // namespace

void Toast::SetText(std::string text) {
  view.text.SetText(std::move(text));
}

void Toast::SetFontSize(float size) {
  view.text.SetFontSize(size);
}

void Toast::Start() {
  Node& node = GetNode();
  // The width is in the node's own units, so the scale is applied. This comes before the pop
  // shrinks the node, and the rise then changes only y.
  KeepOnScreen(FitAroundText() * node.Scale().x);
  const Vec2 fullScale = node.Scale();
  Sequence()
      .Then(Scale(node, fullScale, kPopTime, Ease::OutBack).From(fullScale * kStartScale))
      .With(Fade(view.group, 1, kPopTime / 2).From(0))
      .With(MoveY(node, kRise, kLifetime, Ease::OutSine).Relative())
      .At(kLifetime - kFadeTime, Fade(view.group, 0, kFadeTime, Ease::InQuad))
      .OnComplete([&node] { node.Destroy(); });
}

float Toast::FitAroundText() {
  if (!view.backdrop) return view.text.PreferredWidth();

  Node& textNode = view.text.GetNode();
  // On a screen 1080 wide this leaves the text 944. The width is set before the height is asked
  // for, as wrapping makes the text higher.
  const float maxWidth = Screen::Size().x - 2 * (kScreenMargin + kBackdropPadding.x);
  // One unit to spare, or rounding could make the text wrap or shrink.
  textNode.SetWidth(std::min(view.text.PreferredWidth() + 1, maxWidth));
  const Vec2 textSize{textNode.Width(), view.text.PreferredHeight() + 1};
  view.backdrop->SetSize(textSize + kBackdropPadding * 2.0f);
  textNode.SetSize(textSize);
  return view.backdrop->Width();
}

void Toast::KeepOnScreen(float width) {
  const float middle = Screen::Size().x / 2;
  // With a width of 400 on a 1080 screen the leeway is 316, so x stays within 224 and 856. A toast
  // that is too wide has no leeway and is centred.
  const float leeway = std::max(middle - kScreenMargin - width / 2, 0.0f);
  const Vec2 position = GetNode().WorldPosition();
  GetNode().SetWorldPosition({std::clamp(position.x, middle - leeway, middle + leeway), position.y});
}

}  // namespace tandrel
