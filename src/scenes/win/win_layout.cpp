/*
 * Builds the win screen, inactive, from back to front: backdrop, effects, title, gift box,
 * progress card and buttons. `WinScreen` is added last, as its view refers to all of these, and
 * the click handlers and gift events are wired once it exists. Several buttons share a place, so
 * the screen has to choose which of them to show. Texts that depend on the outcome start empty and
 * are reached through the view.
 */
#include "scenes/win/win_layout.h"

#include "foundation/effects/text_with_animation_curve_controller.h"
#include "scenes/rewards/reward_layout.h"
#include "scenes/widgets.h"
#include "ui/home/home_screen_controller.h"
#include "ui/win/anim_event_listener.h"
#include "ui/win/gift_box_animator.h"
#include "ui/win/gift_ui_element.h"
#include "ui/win/win_screen.h"

namespace tandrel {
namespace {

// Heights as shares of the screen's, so that the column spreads out on a long one.
constexpr Vec2 kTitle{0.5f, 0.77f};
constexpr Vec2 kGift{0.5f, 0.59f};
constexpr Vec2 kBar{0.5f, 0.43f};
const Placement kFirstButton = At({0.5f, 0.29f}, {0, 0}, {660, 184});
// Both hang from the same point of the screen, so the gap between them is fixed: 204 between
// centres, less half heights of 92 and 74, leaves 38.
const Placement kSecondButton = At({0.5f, 0.29f}, {0, -204}, {480, 148});
constexpr float kGiftSize = 400;

// Part of the screen, so that it comes and goes with it.
void AddBackdrop(Node& screen) {
  Node& backdrop = screen.AddChild("WinBackdrop", Fill());
  AddGradient(backdrop, Fill(), Theme::kCelebration);
  // Centred on the gift, so that the rays seem to come from it on a screen of any height.
  AddSunburst(backdrop, At(kGift, {0, 0}, {3000, 3000}));
}

TextWithAnimationCurveController& AddTitle(Node& screen) {
  Node& holder = screen.AddChild("title", At(kTitle, {0, 0}));
  Text& text = AddLightText(holder, Centered({0, -50}, {980, 200}), "COMPLETED", 144);
  // The slopes of 4, 0 and -4 make this the parabola 4x(1 - x): 0 at both ends, 0.75 at a quarter
  // and 1 in the middle. The text starts 50 below the title's point to make up for about half of
  // the rise of 110.
  const AnimationCurve arch{{{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}}};
  auto& curved = text.GetNode().Add<TextWithAnimationCurve>(arch, 110.0f);
  return holder.Add<TextWithAnimationCurveController>(std::vector<Ref<TextWithAnimationCurve>>{curved});
}

GiftBoxAnimator& AddGiftBox(Node& screen) {
  Node& holder = screen.AddChild("gift", At(kGift, {0, 0}, Vec2{kGiftSize}));
  Image& glow = AddImage(holder, Fill(-260), "glow");
  // The pivot at the bottom makes the box stretch and tilt from where it stands, not about its
  // middle. Base and lid fill the same square, so their pictures must line up when laid over each
  // other.
  Node& box = holder.AddChild("box", Fill().WithPivot(Anchor::Bottom));
  AddImage(box, Fill(), "gift_base");
  Image& lid = AddImage(box, Fill(), "gift_lid");
  auto& burst = holder.AddChild("burst", Centered({0, 60})).Add<ParticleEffect>(SparkleBurst());
  return holder.Add<GiftBoxAnimator>(
      GiftBoxAnimator::View{.box = box, .lid = lid, .glow = glow, .burst = burst});
}

// Handed to `WinScreen` as a function in place of a prefab: each call builds another badge under
// the given parent, faded out at first.
GiftUIElement& AddGiftBadge(Node& parent) {
  Node& node = parent.AddChild("badge", Centered({0, 0}, {200, 200}));
  const BadgeLooks looks = AddBadgeLooks(node, "star");
  return node.Add<GiftUIElement>(GiftUIElement::View{
      .canvasGroup = node.Add<CanvasGroup>(0.0f), .giftIcon = looks.icon, .giftText = looks.count});
}

Node& AddEffect(Node& screen, Vec2 anchor, Vec2 position, ParticleSettings settings) {
  Node& node = screen.AddChild("effect", At(anchor, position));
  // Switched off before the effect is added. With `playsOnEnable` the burst then waits until the
  // node is activated.
  node.SetActive(false);
  settings.playsOnEnable = true;
  node.Add<ParticleEffect>(std::move(settings));
  return node;
}

// Shoots up and inwards from the side of the screen.
ParticleSettings ConfettiCannon(float direction) {
  // Angles run anticlockwise from the right. The left cannon at 66 covers 48 to 84 degrees, up and
  // to the right; the right one at 114 mirrors it with 96 to 132. Both stand 40 outside the
  // screen, so the pieces fly in from beyond the edge.
  ParticleSettings confetti = ConfettiBurst();
  confetti.direction = {direction - 18, direction + 18};
  confetti.speed = {1200, 3000};
  return confetti;
}

// The offset grows with the star: one of 100 has its centre 85 from the right edge of the face,
// which leaves a margin of 35.
void AddStar(const ButtonWidget& button, float size) {
  AddImage(button.face, At(Anchor::Right, {-size * 0.85f, 2}, Vec2{size}), "star");
}

}  // namespace

void BuildWinScreen(const MainLayout& layout) {
  Node& screen = layout.screenRoot.AddChild("WinScreen", Fill());
  screen.SetActive(false);
  // It must come first, as later children are drawn over it.
  AddBackdrop(screen);

  const std::array<Ref<Node>, 5> effects{
      AddEffect(screen, kTitle, {0, 0}, ConfettiBurst()),
      AddEffect(screen, {0, kBar.y}, {-40, 0}, ConfettiCannon(66)),
      AddEffect(screen, {1, kBar.y}, {40, 0}, ConfettiCannon(114)),
      AddEffect(screen, Anchor::Top, {-340, -260}, SparkleBurst()),
      AddEffect(screen, Anchor::Top, {350, -720}, SparkleBurst(kWhite)),
  };
  TextWithAnimationCurveController& title = AddTitle(screen);
  GiftBoxAnimator& giftBox = AddGiftBox(screen);

  Node& progressBox = AddCard(screen, At(kBar, {0, 0}, {800, 180})).GetNode();
  // Raised by 6, half of the card's lip, to sit in the middle of the visible face. The margins of
  // 50 leave it 700 wide.
  Slider& bar = AddProgressBar(progressBox, Across(Anchor::Center, 6, 72, 50), Theme::kGreen);
  Text& count = AddText(bar.GetNode(), Fill(), "", Theme::kInk, Theme::kBodyText);

  // This button, `proceed` and `rewarded` lie exactly on top of each other, as `home` and
  // `getStars` do below them. Only one of each group can be up at a time.
  const auto next = AddTextButton(screen, "next", kFirstButton, Theme::kGreen, "Next Level");
  const auto proceed = AddTextButton(screen, "next", kFirstButton, Theme::kGreen, "Continue");
  const auto rewarded = AddTextButton(screen, "watch-ad", kFirstButton, Theme::kGreen, "");
  AddImage(rewarded.face, At(Anchor::Left, {90, 2}, {100, 100}), "video");
  AddStar(rewarded, 100);
  const auto home = AddTextButton(screen, "home", kSecondButton, Theme::kBlue, "Home", "icon_home");
  // Faded in when the button first comes up.
  home.label.SetAlpha(0);
  const auto getStars = AddTextButton(screen, "next", kSecondButton, Theme::kBlue, "");
  AddStar(getStars, 76);

  auto& win = screen.Add<WinScreen>(screen.Add<CanvasGroup>(),
                                    WinScreen::View{
                                        .completedText = title,
                                        .giftBox = giftBox,
                                        .progressBox = progressBox,
                                        .progressBar = bar,
                                        .countText = count,
                                        .giftHolder = giftBox.GetNode().AddChild("badges", Centered({0, 70})),
                                        .giftPrefab = AddGiftBadge,
                                        .hintGiftIcon = Sprite::Art("hint"),
                                        .shuffleGiftIcon = Sprite::Art("shuffle_booster"),
                                        .fxList = effects,
                                        .nextLevelButton = next.node,
                                        .continueButton = proceed.node,
                                        .rewardedGetStarButton = rewarded.node,
                                        .rewardedGetStarText = rewarded.label,
                                        .homeButton = home.node,
                                        .homeText = home.label,
                                        .getStarButton = getStars.node,
                                        .getStarButtonText = getStars.label,
                                    });
  // The listener needs the finished `WinScreen`, so it cannot be added along with the gift box.
  auto& listener = giftBox.GetNode().Add<AnimEventListener>(Sound{"gift_open"}, win);
  // The sound is subscribed ahead of the reward.
  giftBox.onOpened.Subscribe(listener, &AnimEventListener::PlaySoundAnim);
  giftBox.onOpened.Subscribe(listener, &AnimEventListener::RewardAnim);
  // The controller is looked up at the click, so it need not exist yet while the screen is built.
  // `win` only bounds the life of the subscription.
  next.OnClick(win, [] { HomeScreenController::Instance()->SuccessPanelToGame(); });
  proceed.OnClick(win, &WinScreen::OnContinueButtonClicked);
  rewarded.OnClick(win, &WinScreen::OnStarRewardedButtonClicked);
  home.OnClick(win, &WinScreen::OnHomeButtonClicked);
  // The same handler as the home button's: the two differ in looks and label, not in what a click
  // does.
  getStars.OnClick(win, &WinScreen::OnHomeButtonClicked);
}

}  // namespace tandrel
