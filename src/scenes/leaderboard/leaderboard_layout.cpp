/*
 * Fills the leaderboard tab with a header, a two-way tab strip and a masked scrolling list, then
 * hands them to one manager. The header grows by the screen's top inset and the list starts where
 * it ends, so both use one height computed at the start. Rows aren't built here: the list gets a
 * function that makes a row and the numbers to space rows by. Clicks on either tab go to the
 * manager, which holds the list, both tabs and the marker.
 */
#include "scenes/leaderboard/leaderboard_layout.h"

#include "engine/core/screen.h"
#include "engine/ui/layout_group.h"
#include "liveops/leaderboard/leaderboard_card.h"
#include "liveops/leaderboard/leaderboard_list.h"
#include "liveops/leaderboard/leaderboard_manager.h"
#include "scenes/common_managers.h"
#include "scenes/home/home_layout.h"
#include "scenes/widgets.h"

namespace tandrel {
namespace {

constexpr float kHeaderHeight = 486;
constexpr Theme::Gradient kHeaderColors{Theme::kCelebration.top, Theme::kBlue};
// The marker's two places lie evenly in a strip of this width.
constexpr float kGlobalX = 264;
constexpr float kLocalX = 754;
// The strip is 1018 wide with its centre at 509, and both places lie 245 from it. The 474 wide
// tabs cover 27 to 501 and 517 to 991. The dark panel is inset by 17, which leaves 10 around the
// marker at the sides, the same as above and below it.
constexpr Vec2 kTabStripSize{kGlobalX + kLocalX, 116};
constexpr Vec2 kTabSize{474, 96};

constexpr float kRowHeight = 164;
constexpr float kRowGap = 18;
constexpr float kListMargin = 32;
constexpr float kNameWidth = 440;

void AddSparkle(Node& parent, Vec2 position, float size, Color color) {
  AddImage(parent, Centered(position, Vec2{size}), "sparkle", color);
}

Node& AddHeader(Node& tab, float height) {
  Node& header = AddGradient(tab, Across(Anchor::Top, -height / 2, height), kHeaderColors).GetNode();
  // The sunburst is 1500 across, far larger than the header, and the mask cuts it to the header's
  // shape.
  header.Add<Mask>();
  // The header's contents hang on the bottom edge. When the height grows for a top inset, they
  // keep their places and just the gradient above them gets taller.
  Node& emblem = header.AddChild("Emblem", At(Anchor::Bottom, {0, 362}));
  AddSunburst(emblem, Centered({0, 0}, {1500, 1500}));
  AddImage(emblem, Centered({0, 0}, {150, 150}), "crown");
  AddSparkle(emblem, {-150, 20}, 46, Theme::kGold);
  AddSparkle(emblem, {-215, -22}, 28, kWhite);
  AddSparkle(emblem, {146, -8}, 38, kWhite);
  AddSparkle(emblem, {205, 36}, 30, Theme::kGold);
  AddLightText(header, Across(Anchor::Bottom, 238, 110), "Leaderboard", Theme::kTitleText + 12);
  AddPanel(header, Across(Anchor::Bottom, 4, 8), kHeaderColors.bottom.Shaded(0.86f));
  return header;
}

struct TabWidget {
  Button& button;
  LeaderboardManager::Tab tab;
};

// The manager gives the feedback, since a tap on the selected tab has none.
TabWidget AddTab(Node& strip, std::string name, const std::string& title, float x, bool isSelected) {
  Node& node = strip.AddChild(std::move(name), At(Anchor::Left, {x, 0}, kTabSize));
  Button& button = node.Add<Button>();
  button.padding = 8;
  // Both colours of the title exist from the start, one on top of the other, with the unselected
  // one at alpha 0. Switching tabs then takes a change of alpha, not of text.
  const auto addTitle = [&](Color color, bool isShown) -> Text& {
    return AddText(node, Fill(30, 0, 30, 4), title, color.WithAlpha(isShown ? 1 : 0), Theme::kBodyText + 4);
  };
  return {button,
          {.activeText = addTitle(Theme::kBlue.Shaded(0.88f), isSelected),
           .passiveText = addTitle(kWhite, !isSelected),
           .markerX = x}};
}

LeaderboardCard& AddRow(Node& content) {
  Panel& card =
      AddCard(content, Across(Anchor::Top, -kListMargin - kRowHeight / 2, kRowHeight, Theme::kMargin));
  Node& face = card.GetNode().AddChild("Face", Fill(0, 0, 0, Theme::kLip));
  const auto addText = [](Node& parent, const Placement& placement, float size) -> Text& {
    return AddText(parent, placement, "", Theme::kInk, size);
  };

  // The plain rank and the badge share one centre, so the card can show either in the same place.
  // The badge's own number is a child of the badge and goes wherever it goes.
  Text& rank = addText(face, At(Anchor::Left, {86, 0}, {110, 80}), Theme::kBodyText + 6);
  Image& badge = AddImage(face, At(Anchor::Left, {86, 0}, {124, 124}), "");
  Text& badgeRank = addText(badge.GetNode(), Fill(), Theme::kButtonText);
  badgeRank.SetColor(kWhite);
  badgeRank.SetShadow(Theme::kShadow.WithAlpha(0.35f), {0, -4});

  Node& names = face.AddChild("Names", At(Anchor::Left, {170 + kNameWidth / 2, 0}, {kNameWidth, 0}));
  // The stack places the lines, so their centred positions don't matter but the order of their
  // creation does. The view below is initialised from top to bottom, which adds the nickname
  // before the iq line. Swapping those two fields would swap the lines.
  names.Add<StackLayout>(StackSettings{});
  const auto addLine = [&](float height, float size) -> Text& {
    return AddText(names, Centered({0, 0}, {kNameWidth, height}), "", Theme::kInk,
                   {.size = size, .minSize = Theme::kTinyText + 2, .align = TextAlign::Left});
  };

  // Covers 200 to 356 from the right edge, while the level column covers 24 to 184, which leaves
  // 16 between them.
  Panel& trophyBg = AddPanel(face, At(Anchor::Right, {-278, 0}, {156, 80}), Theme::kLilac, kFullyRound);
  AddImage(trophyBg.GetNode(), At(Anchor::Left, {46, 0}, {64, 64}), "trophy");

  return card.GetNode().Add<LeaderboardCard>(LeaderboardCard::View{
      .background = card,
      .badge = badge,
      .rank = rank,
      .badgeRank = badgeRank,
      .nickname = addLine(66, Theme::kBodyText + 6),
      .iq = addLine(46, Theme::kSmallText - 2),
      .level = addText(face, At(Anchor::Right, {-104, -20}, {160, 72}), Theme::kHeadingText),
      .levelText =
          AddText(face, At(Anchor::Right, {-104, 36}, {160, 40}), "Level", Theme::kInk, Theme::kTinyText + 2),
      .trophyBg = trophyBg,
      .trophyCount = addText(trophyBg.GetNode(), Fill(80, 0, 16, 0), Theme::kBodyText),
      .playerLook = {.background = kWhite,
                     .text = Theme::kInk,
                     .caption = Theme::kMutedInk,
                     .trophyBg = Theme::kGold.WithAlpha(0.18f)},
      .ownLook = {.background = Theme::kBlue,
                  .text = kWhite,
                  .caption = kWhite.WithAlpha(0.88f),
                  .trophyBg = kWhite.WithAlpha(0.2f)},
  });
}

LeaderboardList& AddList(Node& tab, float top) {
  Node& area =
      tab.AddChild("Board", Fill(0, top, 0, Screen::SafeArea().min.y + HomeLayout::kNavigationBarHeight));
  area.Add<Mask>();
  // Starts with no height and has its pivot at the top, so added height extends downwards and the
  // first row stays under the header.
  Node& content = area.AddChild("Content", Across(Anchor::Top, 0, 0).WithPivot(Anchor::Top));
  // The pitch is 182, a row and its gap. The last row needs no gap, so the padding is two margins
  // less one gap, or 46. Three rows then make 3 * 182 + 46 = 592, equal to three rows of 164, two
  // gaps of 18 and a margin of 32 at both ends.
  return area.Add<LeaderboardList>(LeaderboardList::View{
      .scrollRect = area.Add<ScrollView>(content),
      .cardPrefab = AddRow,
      .rowPitch = kRowHeight + kRowGap,
      .padding = 2 * kListMargin - kRowGap,
      .badges = {Sprite::Art("medal_gold"), Sprite::Art("medal_silver"), Sprite::Art("medal_bronze")},
  });
}

}  // namespace

void BuildLeaderboard(const MainLayout& layout, Node& tab) {
  // Adds what lies above the safe area. With a screen 2400 high and a safe area ending at 2300,
  // the header is 586 high.
  const float headerHeight = kHeaderHeight + Screen::Size().y - Screen::SafeArea().max.y;
  LeaderboardList& list = AddList(tab, headerHeight);

  Node& strip = AddHeader(tab, headerHeight).AddChild("Tabs", At(Anchor::Bottom, {0, 98}, kTabStripSize));
  AddPanel(strip, Across(Anchor::Center, 0, kTabStripSize.y, 17), Theme::kShadow, kFullyRound);
  // Starts on the global tab, which must also be the one created as selected. It has the same left
  // anchor as the tabs, so each tab's markerX is a position the marker can take unchanged.
  Panel& marker = AddCard(strip, At(Anchor::Left, {kGlobalX, 0}, kTabSize), kWhite, kFullyRound);
  marker.style.lip = Theme::kLip / 2;
  const TabWidget global = AddTab(strip, "global", "Global", kGlobalX, true);
  const TabWidget local = AddTab(strip, "local", "Country", kLocalX, false);

  auto& manager = AddManager<LeaderboardManager>(
      layout.managers,
      LeaderboardManager::View{
          .list = list, .globalTab = global.tab, .localTab = local.tab, .selectedButton = marker.GetNode()});
  global.button.onClick.Subscribe(manager, &LeaderboardManager::GlobalClicked);
  local.button.onClick.Subscribe(manager, &LeaderboardManager::LocalClicked);
}

}  // namespace tandrel
