/*
 * Builds the popups that come up during a level: the free shuffle, the two booster offers, the
 * quit sheet, the two rescues for an ad or coins, and the failure notice. A builder makes a frame
 * or bare shell under the popup root, fills it, and adds the popup component with the nodes that
 * it drives. Buttons are bound after that, since their handlers are methods of the component. The
 * rescues and the booster offers also share a frame with a coin counter.
 */
#include "scenes/popups/level_popups.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/layout_group.h"
#include "foundation/device_service.h"
#include "monetisation/ads/ads_manager.h"
#include "scenes/level/top_bar_layout.h"
#include "scenes/popups/popup_frames.h"
#include "scenes/rewards/coin_counter.h"
#include "ui/popups/booster_purchase_popup.h"
#include "ui/popups/daily_challenges_time_finished_popup.h"
#include "ui/popups/level_failed_popup.h"
#include "ui/popups/out_of_lives_popup.h"
#include "ui/popups/quit_popup.h"
#include "ui/popups/shuffle_popup.h"
#include "ui/rewards/coin_area_controller.h"

namespace tandrel {
namespace {

// Shared by the two rescues. Less the header's 160 it leaves 900 for the content: from the top,
// the picture covers 50 to 410 and the text 435 to 565, and the buttons begin at 618. A change to
// one of these numbers has to be checked against the others.
constexpr float kReviveHeight = 1060;
// Above the band, clear of the level's caption. On a short screen the counter goes up by another 100 when
// it first starts, and would then cover the corner button beside the caption.
constexpr float kCoinCounterY = 82;
// With the counter's own rise of 100 this ends at 140; a start from 82 would end at 182.
constexpr float kShortScreenCoinCounterY = 40;
const Placement kPicture = At(Anchor::Top, {0, -230}, {360, 360});
const Placement kDescription = At(Anchor::Top, {0, -500}, {900, 130});
// The two buttons are 460 wide and centred 250 to either side, so they leave 40 between them and
// reach 480 from the middle.
const Placement kAdButton = At(Anchor::Bottom, {-250, 190}, {460, 184});
const Placement kCoinButton = At(Anchor::Bottom, {250, 190}, {460, 184});

// Centres whatever is added to it side by side.
Node& AddRow(const ButtonWidget& button) {
  Node& row = button.face.AddChild("row", Fill());
  row.Add<StackLayout>(StackSettings{.axis = Axis::Horizontal, .spacing = 14});
  return row;
}

Node& AddRowIcon(Node& row, std::string art, float size = 88) {
  return AddImage(row, Centered({0, 0}, Vec2{size}), std::move(art)).GetNode();
}

void AddRowLabel(Node& row, std::string label, float size = Theme::kHeadingText + 4) {
  // The width starts at 0 and is left to the fitting component, so that the row can set the icons
  // beside a label of any length.
  AddLightText(row, Centered({0, 0}, {0, 100}), std::move(label), size).GetNode().Add<FitToText>(200.0f);
}

// A band popup's frame with the counter that shows while the popup does. The counter opens nothing: the
// shop comes up only when a price can't be paid.
struct CoinFrame : PopupFrame {
  CoinAreaController& coins;
};

// The counter travels with the frame because the popup needs it as a constructor argument, and
// that popup is made later by the caller.
CoinFrame AddCoinFrame(Node& popupRoot, std::string name, const PopupFrameStyle& style) {
  const PopupFrame frame = AddBandFrame(popupRoot, std::move(name), style);
  CoinAreaController& coins = AddPlainCoinCounter(frame.view.popup);
  coins.GetNode().SetAnchoredY(DeviceService::IsLongDevice() ? kCoinCounterY : kShortScreenCoinCounterY);
  // Hidden from the start, or it would stand there before the popup is first shown.
  coins.GetNode().SetActive(false);
  // The frame fills the base part of the aggregate. The references in the copy go on naming the
  // same nodes.
  return {frame, coins};
}

// Reads as the video icon, the gain, then the goods, as in "+1" and a heart. The button comes back
// unbound, because the popup that handles the click doesn't exist yet.
ButtonWidget AddAdButton(Node& content, std::string gain, std::string art) {
  const ButtonWidget button = AddButton(content, "watch-ad", kAdButton, Theme::kBlue);
  Node& row = AddRow(button);
  AddRowIcon(row, "video");
  AddRowLabel(row, std::move(gain));
  AddRowIcon(row, std::move(art));
  return button;
}

// The price, and the goods with their amount on them.
ButtonWidget AddReviveButton(Node& content, std::string art, std::string amount) {
  const ButtonWidget button = AddButton(content, "revive", kCoinButton, Theme::kGreen);
  Node& row = AddRow(button);
  AddRowIcon(row, "coin", 80);
  // Printed from the popup class's constant, so that both rescues show the same price and follow a
  // change to it.
  AddRowLabel(row, std::to_string(RevivePopup::kPrice));
  AddRowIcon(row, std::move(art));
  // The tag hangs on the face and not in the row, which would otherwise line it up with the icons.
  // It is 132 wide with its centre 66 in, so its right edge meets the face's; 36 of its height
  // stand above the top edge and 28 below.
  Panel& tag = AddPanel(button.face, At(Anchor::TopRight, {-66, 4}, {132, 64}), Theme::kRed, kFullyRound);
  AddText(tag.GetNode(), Fill(8, 0, 8, 0), std::move(amount), kWhite, Theme::kSmallText + 4);
  return button;
}

// Stacks two pairs of picture and text in the same places: the broken heart with the offer, and
// the star with the warning about giving up. Nothing here hides either pair, so which one is seen
// is left to the popup, which receives both.
void BuildOutOfLivesPopup(Node& popupRoot) {
  const CoinFrame frame =
      AddCoinFrame(popupRoot, "OutOfLivesPopup", {.title = "Out of Hearts", .height = kReviveHeight});
  Node& content = frame.content;
  Node& icon = AddMedallion(content, kPicture, "heart_broken", Theme::kRed);
  Node& description = AddParagraph(content, kDescription, "Get more hearts and keep playing!").GetNode();

  Node& warningIcon = AddMedallion(content, kPicture, "star", Theme::kGold);
  // A child of the star's disc, so that the count shows and hides together with the picture it
  // belongs to.
  Panel& tag =
      AddPanel(warningIcon, At(Anchor::BottomRight, {-30, 76}, {170, 100}), Theme::kRed, kFullyRound);
  // Empty for now: the number of stars isn't known while the scene is built, so the popup gets the
  // text to fill in.
  Text& starCount = AddText(tag.GetNode(), Fill(12, 0, 12, 0), "", kWhite, Theme::kHeadingText);
  Node& warning =
      AddParagraph(content, kDescription, "Give up now and you will lose\nthe stars you found in this level!")
          .GetNode();

  const ButtonWidget watchAd = AddAdButton(content, "+1", "heart");
  const ButtonWidget revive =
      AddReviveButton(content, "heart", "+" + std::to_string(OutOfLivesPopup::kHeartsForCoins));

  // The offer's picture and text get a canvas group, through which they can be faded, while the
  // warning's two are passed as plain nodes.
  auto& popup = frame.Add<OutOfLivesPopup>(OutOfLivesPopup::View{
      .coinAreaController = frame.coins,
      .description = description.Add<CanvasGroup>(),
      .icon = icon.Add<CanvasGroup>(),
      .warningDescription = warning,
      .warningIcon = warningIcon,
      .collectedStarCountText = starCount,
  });
  watchAd.OnClick(popup, &OutOfLivesPopup::OnClickMoreLivesButton);
  revive.OnClick(popup, &OutOfLivesPopup::OnClickMoreLivesCoinButton);
}

void BuildTimeFinishedPopup(Node& popupRoot) {
  using Popup = DailyChallengesTimeFinishedPopup;
  const CoinFrame frame = AddCoinFrame(popupRoot, "DailyChallengesTimeFinishedPopup",
                                       {.title = "Time's Up!", .height = kReviveHeight});
  AddMedallion(frame.content, kPicture, "hourglass", Theme::kViolet);
  AddParagraph(frame.content, kDescription, "Get more time and keep playing!");
  // The seconds for an ad come from the ads manager and those for coins from the popup, so the two
  // labels change independently of each other.
  const ButtonWidget watchAd =
      AddAdButton(frame.content, "+" + std::to_string(AdsManager::kRewardedSeconds) + "s", "clock");
  const ButtonWidget revive =
      AddReviveButton(frame.content, "clock", "+" + std::to_string(Popup::kDuration) + "s");

  auto& popup = frame.Add<Popup>(frame.coins);
  watchAd.OnClick(popup, &Popup::OnClickContinueButton);
  revive.OnClick(popup, &Popup::OnClickMoreTimeCoinButton);
}

// The header's title is left empty and handed to the popup, while the heading proper stands under
// the picture. Nothing is sold here, so a centre frame without a coin counter will do.
void BuildLevelFailedPopup(Node& popupRoot) {
  const PopupFrame frame = AddCenterFrame(popupRoot, "LevelFailedPopup", {.title = "", .height = 1080});
  AddMedallion(frame.content, kPicture, "sad_face", Theme::kAmber);
  AddText(frame.content, Across(Anchor::Top, -480, 90, 60), "Level Failed", Theme::kInk,
          Theme::kHeadingText + 8);
  AddParagraph(frame.content, Across(Anchor::Top, -564, 70, 60), "So close! Give it another go.");
  const auto again = AddTextButton(frame.content, "try-again", At(Anchor::Bottom, {0, 166}, {600, 176}),
                                   Theme::kGreen, "Try Again", "icon_replay");

  auto& popup = frame.Add<LevelFailedPopup>(frame.title);
  again.OnClick(popup, &LevelFailedPopup::OnClickTryAgainButton);
}

void BuildQuitPopup(Node& popupRoot) {
  // Nothing behind it is dimmed, but it is all out of reach: the settings sheet, opened over it, would resume
  // the level on closing, which could then be won beneath a sheet that goes on to quit it.
  const PopupFrame frame =
      AddSheetFrame(popupRoot, "QuitPopup", {.title = "Leave the Level?", .dimsBehind = false});
  // The picture and the warning stand in the middle of what the buttons leave.
  constexpr float kButtonsRoom = 340;
  // Fills what is left above the bottom 340, so the picture and text stay centred there when the
  // sheet's height changes. The buttons reach up to 254, which leaves 86 clear.
  Node& middle = frame.content.AddChild("middle", Fill(0, 0, 0, kButtonsRoom));
  // The picture spans 275 down to -85 about the middle and the text -120 to -250, so the pair as a
  // whole sits close to the centre.
  AddMedallion(middle, Centered({0, 95}, Vec2{360}), "door", Theme::kOrange);
  AddParagraph(middle, Centered({0, -185}, {900, 130}), "Your progress in this level will be lost.");
  const auto quit =
      AddTextButton(frame.content, "quit", At(Anchor::Bottom, {-250, 170}, {460, 168}), Theme::kRed, "Quit");
  const auto proceed = AddTextButton(frame.content, "continue", At(Anchor::Bottom, {250, 170}, {460, 168}),
                                     Theme::kGreen, "Continue");

  // The height function is passed and not called, so the sheet's height can be worked out when it
  // is needed. That is why the style above names no height.
  auto& popup = frame.Add<QuitPopup>(QuitPopup::View{.sheetHeight = SheetHeightUnderTopBar});
  quit.OnClick(popup, &QuitPopup::OnClickQuitButton);
  proceed.OnClick(popup, &QuitPopup::OnClickContinueButton);
}

// A card with one picture more for each larger pack, the amount, and the price as its button.
void AddPack(Node& content, BoosterPurchasePopup& popup, int index, const std::string& art) {
  // A bad index throws here, before a card is made.
  const BoosterPack pack = popup.offer.packs.at(index);
  // Index 1 stands in the middle, with its neighbours 336 to either side: cards 312 wide, with
  // gaps of 24. The row is centred for three packs; another number needs other positions.
  Node& card = AddCard(content, At(Anchor::Bottom, {(index - 1) * 336, 340}, {312, 540})).GetNode();
  Node& disc =
      AddPanel(card, At(Anchor::Top, {0, -150}, {250, 250}), Theme::kLilac.WithAlpha(0.55f), kFullyRound)
          .GetNode();
  // Pictures shrink as their number grows: 170 for one, 150 for two, 130 for three.
  const float size = 170 - 20 * static_cast<float>(index);
  for (int i = 0; i <= index; ++i) {
    // Counts from the middle of the fan. For index 2 it runs -1, 0, 1, which gives x of -66, 0,
    // 66, drops of 16, 0, 16 and turns of 18, 0, -18. For index 0 it is 0, so the lone picture
    // stands straight in the centre.
    const float spread = static_cast<float>(i) - static_cast<float>(index) / 2;
    AddImage(disc, Centered({spread * 66, -std::abs(spread) * 16}, Vec2{size}), art)
        .GetNode()
        .SetRotation(spread * -18);
  }
  AddText(card, Across(Anchor::Top, -326, 90), "x" + std::to_string(pack.amount), Theme::kInk,
          Theme::kTitleText - 8);

  // The amount in the name tells the buttons apart, as long as no two packs hold the same amount.
  const ButtonWidget buy = AddButton(card, "buy-" + std::to_string(pack.amount),
                                     At(Anchor::Bottom, {0, 94}, {276, 128}), Theme::kGreen);
  Node& row = AddRow(buy);
  AddRowIcon(row, "coin", 62);
  AddRowLabel(row, std::to_string(pack.price), Theme::kBodyText + 6);
  // The pack is a local and must be copied into the handler, which outlives this call. The popup
  // is a component in the scene, so a reference to it will do.
  buy.OnClick(popup, [&popup, pack] { popup.Purchase(pack); });
}

// Callers fill this by position, so the order of the fields matters: three of them are strings,
// and a swap would still compile.
struct BoosterLooks {
  std::string title;
  std::string description;
  std::string art;
  Color color;
};

template <std::derived_from<BoosterPurchasePopup> Popup>
void BuildBoosterPopup(Node& popupRoot, std::string name, const BoosterLooks& looks) {
  const CoinFrame frame = AddCoinFrame(popupRoot, std::move(name),
                                       {.title = looks.title, .height = 960, .headerColor = looks.color});
  AddParagraph(frame.content, Across(Anchor::Top, -96, 130, Theme::kMargin), looks.description);
  // Must come before the cards, since the packs are read from the popup's own offer and the buy
  // buttons call back into it.
  auto& popup = frame.Add<Popup>(frame.coins);
  for (int index = 0; index < std::ssize(popup.offer.packs); ++index)
    AddPack(frame.content, popup, index, looks.art);
}

// At 70 % of the screen's height, or lower where the panel would reach over the link area at the top of its
// bounce.
Vec2 ShufflePanelAnchor(float panelHeight) {
  // `reach` is how far below the screen's top the panel's centre must rest so that, risen and
  // swollen, it still clears the link area. On a screen 2000 high, a reach of 700 gives 0.65,
  // which is used; a reach of 500 gives 0.75, and 0.7 wins. The screen is measured once, while the
  // scene is built.
  const float screenHeight = static_cast<float>(Screen::Size().y);
  const float reach =
      TopBarDepth() + kGapBelowTopBar + ShufflePopup::kRise + panelHeight / 2 * ShufflePopup::kSwell;
  return {0.5f, std::min(0.7f, 1 - reach / screenHeight)};
}

// Uses the bare shell, since this notice has no header, close button or counter. The shell's
// defaults still apply: a clear backdrop and a blocker over the whole screen.
void BuildShufflePopup(Node& popupRoot) {
  constexpr Vec2 kPanelSize{820, 260};
  const BasePopup::View view =
      AddPopupShell(popupRoot, "ShufflePopup", At(ShufflePanelAnchor(kPanelSize.y), {0, 0}, kPanelSize));
  Node& panel = view.popup;
  // Added before the card so as to lie beneath it. The negative insets let it stick out by 20 at
  // the sides and 40 below.
  AddPanel(panel, Fill(-20, 0, -20, -40), Theme::kShadow, Theme::kLargeRadius).style.blur = 40;
  AddCard(panel, Fill(), Theme::kBlue, Theme::kLargeRadius);
  Node& disc = AddPanel(panel, At(Anchor::Left, {140, 6}, {176, 176}), kWhite, kFullyRound).GetNode();
  Node& icon = AddImage(disc, Fill(32), "icon_shuffle", Theme::kBlue).GetNode();
  // The disc ends 228 from the left edge, so an inset of 260 keeps both lines of text 32 clear of
  // it.
  AddLightText(panel, Fill(260, 44, 40, 130), "No moves left!", Theme::kHeadingText + 6);
  AddText(panel, Fill(260, 134, 40, 56), "Here's a free shuffle", kWhite.WithAlpha(0.9f), Theme::kBodyText);
  // Without a ready-made frame the component is added by hand, on the shell's root and with the
  // view first, just as `PopupFrame::Add` does it.
  view.canvasGroup.GetNode().Add<ShufflePopup>(view, icon);
}

}  // namespace

// The popups become children of one root, so the order of these calls is their stacking: the
// shuffle notice lies lowest and the failure popup highest. Where a new call goes decides what the
// new popup can cover.
void BuildLevelPopups(const MainLayout& layout) {
  Node& root = layout.popupRoot;
  BuildShufflePopup(root);
  BuildBoosterPopup<HintPurchasedPopup>(
      root, "HintPurchasedPopup",
      {"More Hints", "A hint shows words that belong together.", "hint", Theme::kViolet});
  BuildBoosterPopup<ShufflePurchasedPopup>(
      root, "ShufflePurchasedPopup",
      {"More Shuffles", "Mix up the board to open new links.", "shuffle_booster", Theme::kBlue});
  BuildQuitPopup(root);
  BuildOutOfLivesPopup(root);
  BuildTimeFinishedPopup(root);
  // Above the two that lead to it, which go on blocking touches beneath it.
  BuildLevelFailedPopup(root);
}

}  // namespace tandrel
