/*
 * Builds the Star Hunt's explanation: a title, three illustrated steps from top to bottom, and a
 * closing step with a tip and the button. The illustrated steps are layers over the whole panel,
 * so their pictures, captions and arrows share its coordinates, counted from the middle with y
 * upwards. An arrow is a child of the step it leads to and so appears with it. BuildStarHuntHowTo
 * picks the heights by screen length, then hands the steps to StarHuntInfoPopup, which also takes
 * the button's click.
 */
#include "scenes/star_hunt/how_to_layout.h"

#include "engine/core/screen.h"
#include "foundation/device_service.h"
#include "liveops/star_hunt/star_hunt_info_popup.h"
#include "scenes/popups/popup_frames.h"
#include "scenes/star_hunt/star_hunt_widgets.h"

namespace tandrel {
namespace {

constexpr Theme::Gradient kNight{Theme::kInk.Mixed(Theme::kCelebration.top, 0.3f),
                                 Theme::kInk.Mixed(Theme::kCelebration.bottom, 0.3f)};
// A short screen moves everything this much closer to its middle.
constexpr float kShortSpread = 0.82f;
constexpr Vec2 kArrowSize{210, 210};
// The middle of the tip and the button above the foot of the screen.
constexpr float kFootAboveBanner = 315;

// Positions count from the middle of the board. The line in AddLinkStep is fitted by hand to the
// two linked tiles, so moving those means moving the line.
struct SampleTile {
  const char* word;
  Vec2 position;
  bool isLinked;
  bool hasStar;
};
constexpr SampleTile kSampleTiles[]{{"MANGO", {-142, 66}, true, true},
                                    {"CELLO", {142, 66}, false, false},
                                    {"OTTER", {-142, -70}, false, false},
                                    {"PLUM", {142, -70}, true, true}};

// Covers the panel, so that its children are placed as on the panel, and grows out of its picture.
Node& AddStep(Node& panel, Vec2 picture) {
  // The offset becomes a share of the screen: a picture a quarter of the width right of the middle
  // moves the pivot by 0.25. This holds for a panel as large as the screen.
  return panel.AddChild("Step", Fill().WithPivot(Anchor::Center + picture / Screen::Size()));
}

void AddCaption(Node& step, Vec2 position, std::string text) {
  AddLightText(step, Centered(position, {660, 70}), std::move(text), Theme::kBodyText + 4);
}

Node& AddArrow(Node& step, Vec2 position) {
  return AddImage(step, Centered(position, kArrowSize), "curved_arrow", Theme::kGold).GetNode();
}

Node& AddLinkStep(Node& panel, Vec2 at) {
  Node& step = AddStep(panel, at);
  Node& board = AddCard(step, Centered(at, {620, 330}), Theme::kLilac).GetNode();
  // Joins the linked tiles, 284 apart across and 136 down, which makes a length of about 315 and a
  // slope of about -25.6 degrees. Its middle is at (66 - 70) / 2 + 6 = 4. It is added before the
  // tiles, so that they cover its ends.
  AddPanel(board, Centered({0, 4}, {320, 26}), Theme::kOrange).GetNode().SetRotation(-26);
  for (const SampleTile& tile : kSampleTiles) {
    Node& card = AddCard(board, Centered(tile.position + Vec2{0, 6}, {244, 108}),
                         tile.isLinked ? Theme::kOrange : kWhite, Theme::kSmallRadius)
                     .GetNode();
    AddText(card, Fill(0, 0, 0, Theme::kLip), tile.word, tile.isLinked ? kWhite : Theme::kInk,
            Theme::kSmallText + 2);
    if (tile.hasStar) AddImage(card, At(Anchor::TopRight, {-14, -8}, {80, 80}), "star");
  }
  AddImage(board, Centered({262, -124}, {130, 130}), "hand");
  // The board reaches 165 down from its middle and the caption 35 up from its own, so 224 leaves
  // 24 between them.
  AddCaption(step, at - Vec2{0, 224}, "Link words to find stars");
  return step;
}

Node& AddFillStep(Node& panel, Vec2 at) {
  Node& step = AddStep(panel, at);
  Node& card = AddCard(step, Centered(at, {720, 220}), Theme::kSoftViolet).GetNode();
  const StepBarWidget sample = AddStepBar(card, Centered({0, 12}, {500, 76}));
  // Bar and text are set separately here, so 0.7 and 7/10 must be kept in agreement by hand.
  sample.bar.SetValue(0.7f);
  sample.progress.SetText("7/10");
  sample.giftIcon.sprite = Sprite::Art("coin");
  sample.giftAmount.SetText("100");
  AddCaption(step, at - Vec2{0, 170}, "Win levels to fill the bar");
  return step;
}

Node& AddGiftStep(Node& panel, Vec2 at) {
  Node& step = AddStep(panel, at);
  // Added from back to front: the rays, then the coins and boosters, then the gift over them.
  AddSunburst(step, Centered(at, {700, 700}), 0.22f);
  AddImage(step, Centered(at + Vec2{-200, -30}, {160, 160}), "coins_3");
  AddImage(step, Centered(at + Vec2{180, 40}, {130, 130}), "hint").GetNode().SetRotation(-14);
  AddImage(step, Centered(at + Vec2{230, -70}, {110, 110}), "shuffle_booster").GetNode().SetRotation(-8);
  AddImage(step, Centered(at + Vec2{0, 10}, {260, 260}), "gift");
  AddCaption(step, at - Vec2{0, 184}, "Earn a gift at every step");
  return step;
}

}  // namespace

void BuildStarHuntHowTo(Node& popupRoot) {
  const BasePopup::View shell = AddPopupShell(popupRoot, "StarHuntInfoPopup", Fill());
  Node& panel = shell.popup;
  const float spread = DeviceService::IsLongDevice() ? 1 : kShortSpread;
  AddGradient(shell.background, Fill(), kNight);
  AddLightText(panel, Across(Anchor::Top, -130 * spread, 120), "How to Play", Theme::kTitleText + 12);

  // Over the first level an ad banner may cover the foot of the screen, so the button stays above it, and on
  // a short screen the lower steps move up to make room.
  const bool isLong = DeviceService::IsLongDevice();
  // On a short screen this step comes down from 710 to 710 * 0.82 = 582, while the second rises
  // from 130 to 152 and the third from -400 to -238.
  Node& link = AddLinkStep(panel, {-160, 710 * spread});
  Node& fill = AddFillStep(panel, {70, isLong ? 130.0f : 152.0f});
  Node& arrowTop = AddArrow(fill, {320, 500 * kShortSpread});
  const Vec2 giftAt{160, isLong ? -400.0f : -238.0f};
  Node& gift = AddGiftStep(panel, giftAt);
  Node& arrowBottom = AddArrow(gift, {-330, giftAt.y});
  // Mirrored across its diagonal, it runs down and then to the right.
  arrowBottom.SetScale({-1, 1});
  arrowBottom.SetRotation(90);

  Node& last = panel.AddChild("Step", Across(Anchor::Bottom, kFootAboveBanner, 0));
  Node& tip = AddPanel(last, Centered({0, 90}, {900, 104}), kWhite.WithAlpha(0.12f), kFullyRound).GetNode();
  AddImage(tip, At(Anchor::Left, {70, 4}, {124, 124}), "star_doubler");
  AddText(tip, Fill(150, 0, 40, 0), "In prime time, every star counts twice", kWhite, Theme::kSmallText + 2);
  const TextButtonWidget close =
      AddTextButton(last, "close", Centered({0, -74}, {460, 136}), Theme::kGreen, "Got it!");

  auto& popup = shell.canvasGroup.GetNode().Add<StarHuntInfoPopup>(
      shell, StarHuntInfoPopup::View{
                 .arrowTop = arrowTop, .arrowBottom = arrowBottom, .steps = {link, fill, gift, last}});
  close.OnClick(popup, &StarHuntInfoPopup::OnClickCloseButton);
}

}  // namespace tandrel
