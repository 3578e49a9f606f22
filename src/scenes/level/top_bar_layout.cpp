/*
 * Builds the bar at the top of the level screen, and works out how much height it leaves for
 * sheets. The parts hang from a node of zero height laid across the screen, so their vertical
 * offsets are measured from one line. Hearts and time box share the same spot, and the category
 * pill lies partly behind the link area. Link nodes, dots and the flying heart are passed on as
 * functions, to be made when needed. The height functions use the same constants as the layout, so
 * a change to the link area carries over to the sheets.
 */
#include "scenes/level/top_bar_layout.h"

#include "engine/core/screen.h"
#include "monetisation/ads/ads_manager.h"
#include "puzzle/hearts/heart_ui.h"
#include "puzzle/link/link_ui.h"
#include "scenes/level/board_layout.h"
#include "ui/level/category_info_ui.h"
#include "ui/level/top_bar_ui.h"

namespace tandrel {
namespace {

// The top block is a line across the screen; these are measured from it.
constexpr float kStatusY = -36;
constexpr float kLinkAreaY = -215;
// The pill's own positions assume that the link area ends 272 below its holder.
constexpr float kPillHolderY = -33;
// The area is centred on kLinkAreaY, so its bottom is at -215 - 90 = -305, which is 272 below the
// pill's holder at -33. Changing any one of the three values breaks that distance.
constexpr float kLinkAreaHeight = 180;
constexpr float kLinkAreaRadius = 56;

constexpr float kStatusHeight = 104;
constexpr Vec2 kTopButtonSize{116, 124};
constexpr float kTopButtonInset = 106;
constexpr float kHeartSize = 74;
constexpr float kHeartSpacing = 94;
constexpr Vec2 kNodeSize{216, 108};
constexpr Vec2 kTutorialNodeSize{257, 118};

TextStyle LightStyle(float size) {
  return {.size = size, .shadowColor = Theme::kShadow, .shadowOffset = {0, -2.5f}};
}

// Hearts and time box both use this pill at the same centre, so only one of them should be active
// at a time.
CanvasGroup& AddStatusPill(Node& top, float width) {
  Node& node = top.AddChild("Status", Centered({0, kStatusY}, {width, kStatusHeight}));
  node.Add<Panel>(kWhite, PanelStyle{.radius = kFullyRound, .lip = 7, .lipShade = 0.9f});
  return node.Add<CanvasGroup>();
}

HeartUI::Slot AddHeartSlot(Node& bar, float x) {
  Node& slot = bar.AddChild("Slot", Centered({x, 2}, Vec2{kHeartSize}));
  Image& holder = AddImage(slot, Fill(), "heart_empty");
  Image& heart = AddImage(slot, Fill(), "heart");
  // The hearts pop in once the level has started.
  heart.GetNode().SetActive(false);
  // The two halves are children of the whole heart and fully transparent. They stay hidden while
  // the heart is inactive, and need both an active heart and a visible colour to be seen.
  return {.group = slot.Add<CanvasGroup>(),
          .holder = holder,
          .heart = heart,
          .leftHalf = AddImage(heart.GetNode(), Fill(), "heart_half_left", kTransparent),
          .rightHalf = AddImage(heart.GetNode(), Fill(), "heart_half_right", kTransparent)};
}

// The flight squashes it sideways, so it lies on its side and the picture is turned back upright.
CanvasGroup& AddFlyingHeart(Node& screen) {
  Node& node = screen.AddChild("FlyingHeart", Centered({0, 0}, Vec2{kHeartSize}));
  node.SetRotation(-90);
  ParticleSettings trail = SparkleBurst(Theme::kPink);
  // Turns the one-off sparkle burst into a steady trail: nothing at once, then 36 particles at a
  // time rate, looping for as long as the node is enabled.
  trail.burst = 0;
  trail.rate = 36;
  trail.size = {16, 32};
  trail.speed = {20, 120};
  trail.isLooping = trail.playsOnEnable = trail.leavesTrail = true;
  node.AddChild("Trail").Add<ParticleEffect>(std::move(trail));
  AddImage(node, Fill(), "heart").GetNode().SetRotation(90);
  return node.Add<CanvasGroup>();
}

// Three slots, 74 wide and 94 apart, span 262 of the pill's 336. The flying heart is given as a
// function together with the screen, so that it can be made outside the bar and cross the whole
// screen.
HeartUI& AddHeartBar(Node& top, Node& screen) {
  CanvasGroup& bar = AddStatusPill(top, 336);
  std::vector<HeartUI::Slot> slots;
  for (const float x : {-kHeartSpacing, 0.0f, kHeartSpacing}) slots.push_back(AddHeartSlot(bar.GetNode(), x));
  return bar.GetNode().Add<HeartUI>(
      HeartUI::View{.bar = bar, .slots = slots, .completedCategoryHeart = AddFlyingHeart, .screen = screen});
}

// One prefab for both node sizes; size is captured by value because the lambda outlives this call.
// Word and stack face are both present and active, so NodeUI has to show one and hide the other.
// Both leave out the lip at the bottom, which centres them on the visible face.
Prefab<NodeUI> NodePrefab(Vec2 size) {
  return [size](Node& parent) -> NodeUI& {
    constexpr float kLip = 9;
    Node& node = parent.AddChild("LinkNode", Centered({0, 0}, size));
    TextStyle wordStyle = LightStyle(34);
    wordStyle.wrap = true;
    wordStyle.lineSpacing = 0.86f;
    Node& stack = node.AddChild("Stack", Fill(0, 0, 0, kLip));
    return node.Add<NodeUI>(NodeUI::View{
        .canvasGroup = node.Add<CanvasGroup>(),
        .background = node.Add<Panel>(Theme::kBlue, PanelStyle{.radius = Theme::kSmallRadius, .lip = kLip}),
        .wordText = AddText(node, Fill(12, 6, 12, 6 + kLip), "", kWhite, wordStyle),
        .stackFace = stack,
        .stackText = AddText(stack, Centered({38, 0}, {110, 100}), "", kWhite, LightStyle(42)),
        .icon = AddCategoryIcon(stack, Centered({-56, 0}, Vec2{76})),
    });
  };
}

Graphic& AddDot(Node& bar) {
  return AddPanel(bar, Centered({0, 0}, Vec2{16}), Theme::kBlue, kFullyRound);
}

CategoryInfoUI& AddCategoryPill(Node& holder) {
  Panel& pill = AddCard(holder, Centered({0, 0}, {344, 140}), Theme::kBlue, 36);
  // The rest stays behind the link area.
  Node& face = pill.GetNode().AddChild("Face", Fill(0, 47, 0, Theme::kLip));
  return holder.Add<CategoryInfoUI>(CategoryInfoUI::View{
      .categoryInfoColor = pill,
      .categoryInfoText = AddText(face, Fill(130, 0, 60, 0), "", kWhite, LightStyle(Theme::kBodyText)),
      .categoryInfoIcon = AddCategoryIcon(face, At(Anchor::Left, {76, 0}, Vec2{68})),
  });
}

}  // namespace

// Positive, though the positions it is made from are negative. The link area's bottom is 215 + 90
// = 305 below the bar's line, and the line's own distance from the top edge is added to that.
float TopBarDepth() {
  return -TopBarUI::RestingY() - kLinkAreaY + kLinkAreaHeight / 2;
}

// Takes the bar's depth, the gap of 8 and, if a banner is allowed, the strip with the safe area
// beneath it from the screen's height. The value is worked out at the time of the call, so a sheet
// already built does not follow a later change of banner or screen size.
float SheetHeightUnderTopBar() {
  const float stripLift =
      AdsManager::IsBannerAllowed() ? Screen::SafeArea().min.y + AdsManager::BannerHeight() : 0;
  return static_cast<float>(Screen::Size().y) - TopBarDepth() - kGapBelowTopBar - stripLift;
}

TopBarLayout AddTopBar(Node& screen) {
  Node& top = screen.AddChild("Top", Across(Anchor::Top, TopBarUI::RestingY(), 0));
  Text& caption = AddText(top, Centered({0, 76}, {640, 100}), "", Theme::kInk, 68);
  const ButtonWidget settings =
      AddIconButton(top, "settings", At(Anchor::Right, {-kTopButtonInset, -9}, kTopButtonSize), kWhite,
                    "icon_gear", Theme::kMutedInk);
  const ButtonWidget noAds =
      AddButton(top, "no-ads", At(Anchor::Left, {kTopButtonInset, -9}, kTopButtonSize), kWhite);
  AddImage(noAds.face, Fill(12), "no_ads");

  // Added before the link area, so that the area is drawn over the pill's upper part.
  Node& category = top.AddChild("Category", Centered({0, kPillHolderY}));
  CategoryInfoUI& pill = AddCategoryPill(category);
  Node& linkArea =
      AddPanel(top, Across(Anchor::Center, kLinkAreaY, kLinkAreaHeight, 30), Theme::kLilac, kLinkAreaRadius)
          .GetNode();
  Node& window = linkArea.AddChild("Window", Fill());
  // Clips the link bar to the window, so nodes that run past its edges are cut off and do not
  // cover the rest of the bar.
  window.Add<Mask>();
  window.AddChild("LinkBar").Add<LinkUI>(LinkUI::View{.nodePrefab = NodePrefab(kNodeSize),
                                                      .nodeTutorialPrefab = NodePrefab(kTutorialNodeSize),
                                                      .dotPrefab = AddDot,
                                                      .topAreaHolder = top});
  // A little larger, so that no bright edge shows, and opaque, so that the overlap is not dimmed twice.
  const Color dimmed = Theme::kLilac.Mixed(Theme::kDim.WithAlpha(1), Theme::kDim.a);
  // Fill(-3) reaches 3 beyond each edge, and the radius grows by the same 3, which keeps the
  // rounded corners parallel to those of the area below. It is inactive and its group below starts
  // at zero alpha, so both must change before it shows.
  Node& highlight = AddPanel(linkArea, Fill(-3), dimmed, kLinkAreaRadius + 3).GetNode();
  highlight.SetActive(false);

  // Starts inactive, because the hearts take the same place. The clock ends at -58 and the time
  // begins at -42, left-aligned on a left pivot, so a longer time grows to the right and does not
  // touch the clock.
  CanvasGroup& timeBox = AddStatusPill(top, 320);
  timeBox.GetNode().SetActive(false);
  auto& bar = top.Add<TopBarUI>(TopBarUI::View{
      .levelText = caption,
      .settingsButton = settings.button,
      .noAdsButton = noAds.node,
      .linkArea = linkArea,
      .linkAreaFtueBG = highlight.Add<CanvasGroup>(0.0f),
      .category = category,
      .hearts = AddHeartBar(top, screen),
      .timeBox = timeBox,
      .clockIcon = AddImage(timeBox.GetNode(), Centered({-96, 4}, Vec2{76}), "clock").GetNode(),
      .timeText = AddText(timeBox.GetNode(), Centered({-42, 4}, {180, 90}).WithPivot(Anchor::Left), "",
                          Theme::kInk, {.size = Theme::kButtonText, .align = TextAlign::Left}),
  });
  // Filled by position: settings and noAds have the same type, so swapping them would still
  // compile.
  return {bar, pill, settings, noAds};
}

}  // namespace tandrel
