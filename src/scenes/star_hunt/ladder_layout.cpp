/*
 * Builds the Star Hunt's page: star, title, countdown and progress bar at the top, and below them
 * a sheet with the scrolling ladder. The rows themselves are not made here: StarHuntPopup gets
 * AddRow and the GiftHolder functions to make them and their gifts with. Rows, number discs and
 * the rail behind them are placed from the same constants, so a change of row size carries through
 * to the rail.
 */
#include "scenes/star_hunt/ladder_layout.h"

#include "engine/ui/layout_group.h"
#include "foundation/device_service.h"
#include "liveops/star_hunt/star_hunt_popup.h"
#include "scenes/popups/popup_frames.h"
#include "scenes/star_hunt/star_hunt_widgets.h"

namespace tandrel {
namespace {

constexpr Vec2 kRowSize{920, 176};
constexpr float kRowSpacing = 32;
constexpr float kListPadding = 40;
// The side of a disc. It puts the rail at (104 - 920) / 2 + 24 = -384, so that a disc begins 24 in
// from the row's left edge.
constexpr float kNumberSize = 104;
// From the middle of a row.
constexpr float kRailX = (kNumberSize - kRowSize.x) / 2 + 24;
constexpr float kRailWidth = 28;
constexpr Color kWaiting = Theme::kLilac.Mixed(Theme::kFaintInk, 0.6f);
constexpr Vec2 kCornerButtonInset{100, -110};

// Disc and mark share one node, so switching it changes both together. The mark stands in the 160
// that AddRow keeps free at the card's right.
Node& AddRowState(Node& row, Color disc, std::string mark, Color markTint, float markSize) {
  Node& state = row.AddChild("State", Fill());
  AddPanel(state, Centered({kRailX, 0}, Vec2{kNumberSize}), disc, kFullyRound);
  AddImage(state, At(Anchor::Right, {-90, 6}, Vec2{markSize}), std::move(mark), markTint);
  return state;
}

// Both states are built, one over the other, and handed to the popup. The number is added after
// them, as the discs would otherwise cover it.
StarHuntInfoUIElement AddRow(Node& list) {
  Node& row = list.AddChild("Step", Centered({0, 0}, kRowSize));
  Node& card = AddCard(row, Fill(170, 0, 0, 0)).GetNode();
  Node& taken = AddRowState(row, Theme::kGold, "check_badge", kWhite, 92);
  Node& waiting = AddRowState(row, kWaiting, "icon_lock", kWaiting, 68);
  return {.node = row,
          .id = AddLightText(row, Centered({kRailX, 0}, {84, 84}), "", Theme::kBodyText + 4),
          .rewardHolder = card.AddChild("Gift", Fill(36, 0, 160, Theme::kLip)),
          .onRewardTaken = taken,
          .onRewardWaiting = waiting};
}

// `title` stands where the amount goes, for a gift that shows none.
StarHuntPopup::GiftHolderPrefab GiftHolder(GiftLooks looks, std::string title = {}) {
  // Holds copies of the looks and the title, because it is called after GiftHolder has returned.
  // The title is copied again on use, so one function can fill several holders.
  return [looks, title = std::move(title)](Node& holder) {
    const auto line = [&](std::string text, float y, Color color, float size) -> Text& {
      return AddText(holder, At(Anchor::Left, {156, y}, {380, size * 1.3f}).WithPivot(Anchor::Left),
                     std::move(text), color, {.size = size, .align = TextAlign::Left});
    };
    line(looks.caption, -38, Theme::kMutedInk, Theme::kSmallText - 2);
    return StarHuntInfoGiftHolder{AddImage(holder, At(Anchor::Left, {62, 0}, {124, 124}), looks.art),
                                  line(title, 22, Theme::kInk, Theme::kHeadingText)};
  };
}

Slider& AddRail(Node& list) {
  // From the list's end to the middle of the nearest row: 40 + 176 / 2 = 128. Taken off at both
  // ends, it lets the rail join the middles of the first and last rows. With five rows the list is
  // 80 + 5 * 176 + 4 * 32 = 1088 high and the rail 1088 - 256 = 832, which is four steps of 208.
  const float margin = kListPadding + kRowSize.y / 2;
  Node& rail =
      AddPanel(list, {Anchor::Bottom, Anchor::Top, Anchor::Center, {kRailX, 0}, {kRailWidth, -2 * margin}},
               Theme::kLilac)
          .GetNode();
  // Keeps the list from laying the rail out as one more row.
  rail.Add<IgnoreLayout>();
  return rail.Add<Slider>(AddPanel(rail, Fill(), Theme::kGold, kFullyRound).GetNode(),
                          FillDirection::BottomToTop);
}

ButtonWidget AddInfoButton(Node& panel) {
  const ButtonWidget info = AddBareButton(panel, "info", At(Anchor::TopLeft, kCornerButtonInset, {96, 104}));
  AddCard(info.face, Fill(), kWhite, kFullyRound).style.lip = 8;
  AddImage(info.face, Centered({0, 4}, {58, 58}), "icon_info", Theme::kBlue);
  info.button.padding = 20;
  return info;
}

}  // namespace

void BuildStarHuntLadder(Node& popupRoot) {
  const BasePopup::View shell = AddPopupShell(popupRoot, "StarHuntPopup", Fill());
  Node& panel = shell.popup;
  // The star's size decides where the rest goes. On a long device starY is -250, titleY is -480
  // and the sheet starts 870 below the top. On a short one these are -205, -390 and 780, so the
  // sheet starts 90 higher.
  const float starSize = DeviceService::IsLongDevice() ? 320 : 230;
  const float starY = -90 - starSize / 2;
  const float titleY = starY - starSize / 2 - 70;
  AddGradient(shell.background, Fill(), Theme::kCelebration);
  AddSunburst(shell.background, At(Anchor::Top, {0, starY}, {2400, 2400}));

  AddShiningStar(panel, At(Anchor::Top, {0, starY}, Vec2{starSize}));
  AddLightText(panel, Across(Anchor::Top, titleY, 140), "Star Hunt", Theme::kHeroText);
  Text& countDown = AddCountDown(panel, At(Anchor::Top, {0, titleY - 116}, {340, 68}));
  const StepBarWidget step = AddStepBar(panel, At(Anchor::Top, {0, titleY - 250}, {780, 80}));

  Node& sheet = AddCard(panel, Fill(40, 390 - titleY, 40, 48), Theme::kCream, Theme::kLargeRadius).GetNode();
  ScrollView& list = AddScrollList(sheet, Fill(0, 12, 0, 12 + Theme::kLip), kRowSpacing, kListPadding);

  const ButtonWidget info = AddInfoButton(panel);
  const ButtonWidget close = AddCloseButton(panel, Anchor::TopRight, kCornerButtonInset * Vec2{-1, 1});
  // The rail joins the list here, before there is a popup to make rows, so the rows are drawn over
  // it. The gift holders follow the order of kGiftLooks, and a further look would need a further
  // entry.
  auto& popup = shell.canvasGroup.GetNode().Add<StarHuntPopup>(
      shell, StarHuntPopup::View{
                 .countDownText = countDown,
                 .step = step,
                 .scrollRect = list,
                 .slider = AddRail(list.Content()),
                 .elementPrefab = AddRow,
                 .giftHolders = {GiftHolder(kGiftLooks[0]), GiftHolder(kGiftLooks[1]),
                                 GiftHolder(kGiftLooks[2]), GiftHolder(kGiftLooks[3])},
                 .giftBoxHolder = GiftHolder({"", "Several gifts in one"}, "Gift box"),
                 .giftBoxes = GiftBoxes(),
             });
  info.OnClick(popup, &StarHuntPopup::OnInfoButtonClicked);
  close.OnClick(popup, &StarHuntPopup::OnClickCloseButton);
}

}  // namespace tandrel
