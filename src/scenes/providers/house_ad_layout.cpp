/*
 * Builds the looks of the game's own ads: a banner, a full-screen ad and a debugger sheet that
 * lists ad units. The three makers are handed out as functions in one struct and build their nodes
 * when called, on system canvases under the persistent root. For the two ads, a promotion picks
 * its texts, pictures and colours from one table. The timing and closing of a full-screen ad are
 * left to the component that receives its nodes.
 */
#include "scenes/providers/house_ad_layout.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/scene/scene_tree.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/ads/mediation_debugger.h"
#include "scenes/widgets.h"

namespace tandrel {
namespace {

// The banner lies under the other providers' sheets, and a full-screen ad above them.
constexpr int kBannerLayer = Layer::kSystem - 1;
constexpr int kFullScreenLayer = Layer::kSystem + 1;

constexpr float kTopBarY = -110;
// From the middle of the page, so that the poster lies midway between the top bar and the logo on every
// height of screen.
constexpr float kArtY = 380;
// Like the art's, these heights count from the page's middle. The art ends at 100, the title spans
// 75 to -75, the slogan -75 to -155 and the cards -215 to -545, so moving one means checking its
// neighbours.
constexpr float kTitleY = 0;
constexpr float kSloganY = -115;
constexpr float kPointY = -380;
constexpr Vec2 kCornerPosition{-110, kTopBarY};
constexpr float kPointWidth = 290;
// Cards of 290 at this spacing leave gaps of 24. Three of them take up 918.
constexpr float kPointSpacing = 314;
constexpr float kUnitRowHeight = 190;
constexpr float kUnitRowSpacing = 214;
constexpr float kDebuggerHeader = 190;

struct SellingPoint {
  const char* art;
  const char* text;
};

// Holds pointers to literals, which lets the whole table be a compile-time constant. The three
// points match the three columns of the poster.
struct Creative {
  const char* title;
  const char* slogan;
  const char* art;
  Theme::Gradient backdrop;
  std::array<SellingPoint, 3> points;
};

// In the order of `Promotion`.
constexpr std::array<Creative, kPromotionCount> kCreatives{{
    {"Daily Challenge",
     "A new puzzle every day",
     "tab_daily",
     Theme::kSunset,
     {{{"clock", "Beat the clock"}, {"check_badge", "Fill the calendar"}, {"trophy", "Earn a trophy"}}}},
    {"Star Hunt",
     "Find stars, climb to the gifts",
     "star",
     Theme::kCelebration,
     {{{"star", "Link star tiles"}, {"star_doubler", "Double them up"}, {"gift", "Open the gifts"}}}},
    {"Daily Quests",
     "Three quests a day raise your IQ",
     "brain",
     {Theme::kBlue, Theme::kSky},
     {{{"quest_levels", "Finish levels"},
       {"quest_first_try", "Win at first try"},
       {"quest_time", "Keep playing"}}}},
    {"Leaderboard",
     "How far up can you climb?",
     "trophy",
     {Theme::kViolet, Theme::kPink},
     {{{"medal_silver", "Pass your rivals"},
       {"medal_gold", "Lead your country"},
       {"crown", "Top the world"}}}},
    {"Boosters",
     "A little help goes a long way",
     "hint",
     {Theme::kGreen, Theme::kSky},
     {{{"hint", "Reveal a link"},
       {"shuffle_booster", "Shuffle the board"},
       {"gift_blue", "Win more in gifts"}}}},
}};

// The promotion's value is the index, so the table must keep the enum's order. A value past the
// end throws, but a promotion counted without an entry of its own would get null texts.
const Creative& CreativeOf(Promotion promotion) {
  return kCreatives.at(static_cast<std::size_t>(promotion));
}

Node& AddSystemCanvas(std::string name, int layer) {
  return AddCanvas(SceneTree::Current().PersistentRoot(), std::move(name), CanvasKind::System, layer);
}

// Screen heights count upwards, so the top inset is what lies above the safe area's upper edge. On
// a screen 2400 high with a safe area from 60 to 2280, the insets are 120 at the top and 60 at the
// bottom. The sides aren't inset, so the page keeps the full width.
Node& AddSafeArea(Node& canvas) {
  const Rect safe = Screen::SafeArea();
  return canvas.AddChild("SafeArea", Fill(0, Screen::Size().y - safe.max.y, 0, safe.min.y));
}

void AddAdBadge(Node& parent, const Placement& placement, Color color, float textSize) {
  AddText(AddPanel(parent, placement, color, kFullyRound).GetNode(), Fill(), "AD", kWhite, textSize);
}

// Gives the canvas and not the strip, so that the caller holds the whole banner by one node.
Node& MakeBanner(Promotion promotion) {
  const Creative& creative = CreativeOf(promotion);
  Node& canvas = AddSystemCanvas("BannerAd", kBannerLayer);
  // Opaque over the whole width, as a network's banner is, so that nothing passes behind it in view.
  Node& strip =
      AddPanel(AddSafeArea(canvas),
               Across(Anchor::Bottom, 0, HouseAds::kBannerHeight).WithPivot(Anchor::Bottom), Theme::kLilac)
          .GetNode();
  // Covers just the strip, so that the game above it can still be touched.
  AddBlocker(strip);

  Node& card = AddPanel(strip, Fill(28, 4, 28, 14), kWhite, Theme::kSmallRadius).GetNode();
  Node& plate = AddPanel(card, At(Anchor::Left, {66, 0}, {108, 108}),
                         creative.backdrop.top.Mixed(kWhite, 0.7f), Theme::kSmallRadius - 8)
                    .GetNode();
  AddImage(plate, Fill(10), creative.art);
  // The insets keep both texts between the plate, which ends at 120 from the left, and the badge,
  // which begins 110 from the right.
  AddText(card, Fill(146, 10, 130, 62), creative.title, Theme::kInk,
          {.size = Theme::kBodyText, .align = TextAlign::Left});
  AddText(card, Fill(146, 68, 130, 12), creative.slogan, Theme::kMutedInk,
          {.size = Theme::kSmallText, .align = TextAlign::Left});
  AddAdBadge(card, At(Anchor::Right, {-68, 0}, {84, 48}), Theme::kFaintInk, Theme::kTinyText);
  return canvas;
}

// Gives the pieces in the order in which they appear.
std::vector<Node*> AddPoster(Node& page, const Creative& creative) {
  Node& art = AddImage(page, Centered({0, kArtY}, {560, 560}), creative.art).GetNode();
  Node& title = AddLightText(page, Across(Anchor::Center, kTitleY, 150, Theme::kMargin), creative.title,
                             Theme::kHeroText)
                    .GetNode();
  Node& slogan = AddLightText(page, Across(Anchor::Center, kSloganY, 80, Theme::kMargin), creative.slogan,
                              Theme::kButtonText)
                     .GetNode();
  // The order of this list is the order of appearance: art, title, slogan, the cards from left to
  // right, then the logo. A new piece has to be inserted where it should appear.
  std::vector<Node*> pieces{&art, &title, &slogan};
  // The cards stand at -314, 0 and 314. This is centred for three points.
  float x = -kPointSpacing;
  for (const SellingPoint& point : creative.points) {
    Node& card = AddCard(page, Centered({x, kPointY}, {kPointWidth, 330})).GetNode();
    AddImage(card, At(Anchor::Top, {0, -108}, {156, 156}), point.art);
    AddText(card, Fill(40, 196, 40, 26), point.text, Theme::kInk, {.size = Theme::kSmallText, .wrap = true});
    pieces.push_back(&card);
    x += kPointSpacing;
  }
  pieces.push_back(&AddImage(page, At(Anchor::Bottom, {0, 170}, {440, 240}), "logo").GetNode());
  return pieces;
}

Node& AddStatusPill(Node& parent, std::string text, Color color) {
  Node& pill = AddPanel(parent, At(Anchor::Top, {0, kTopBarY}, {560, 112}), color, kFullyRound).GetNode();
  // The left inset of 124 keeps the text clear of the dial or tick at the pill's left end, which
  // reaches to 102.
  AddText(pill, Fill(124, 0, 40, 0), std::move(text), kWhite, Theme::kBodyText);
  return pill;
}

// A rewarded ad can be closed at any time, and counts down to its reward. Any other counts down to its close
// button.
FullScreenAd& MakeFullScreenAd(AdUnit unit, Promotion promotion) {
  const Creative& creative = CreativeOf(promotion);
  const bool isRewarded = unit == AdUnit::Rewarded;
  Node& canvas = AddSystemCanvas("FullScreenAd", kFullScreenLayer);
  // Starts out fully transparent. The group goes to the component, which can then fade the whole
  // ad in.
  auto& group = canvas.Add<CanvasGroup>(0);
  AddGradient(canvas, Fill(), creative.backdrop);
  AddBlocker(canvas);
  Node& rays = AddSunburst(canvas, Centered({0, kArtY}, {2600, 2600}), 0.2f);
  AddImage(canvas, Centered({0, kArtY}, {1000, 1000}), "glow", kWhite.WithAlpha(0.7f));

  Node& page = AddSafeArea(canvas);
  std::vector<Node*> pieces = AddPoster(page, creative);
  AddAdBadge(page, At(Anchor::TopLeft, {110, kTopBarY}, {124, 72}), Theme::kShadow, Theme::kSmallText);
  const ButtonWidget close = AddCloseButton(page, Anchor::TopRight, kCornerPosition);

  // What shows during the countdown: a pill with a caption for a rewarded ad, otherwise a disc
  // exactly where the close button stands.
  Node& counting =
      isRewarded ? AddStatusPill(page, "Reward coming", Theme::kDim)
                 : AddPanel(page, At(Anchor::TopRight, kCornerPosition, {112, 112}), Theme::kDim, kFullyRound)
                       .GetNode();
  // One placement suits both shapes: 56 from the left is the middle of the 112 wide disc, and the
  // middle of the rounded end of the 112 high pill.
  Node& dial = counting.AddChild("Dial", At(Anchor::Left, {56, 0}, {92, 92}));
  // What replaces the countdown at its end. A rewarded ad gets a second pill in the same place;
  // for any other ad it is the close button itself.
  Node& finished = isRewarded ? AddStatusPill(page, "Reward earned!", Theme::kDim) : close.node;
  // Takes over the dial's placement, so that the tick appears where the ring was.
  if (isRewarded) AddImage(finished, dial.GetPlacement(), "check_badge");
  // For an ad without a reward this hides the close button until the countdown is over. In a
  // rewarded ad it hides just the second pill, and the close button stays in reach.
  finished.SetActive(false);

  auto& ad = canvas.Add<FullScreenAd>(
      FullScreenAd::View{.group = group,
                         .pieces = std::move(pieces),
                         .rays = rays,
                         .ring = dial.Add<Arc>(Theme::kGold, 9),
                         .secondsLeft = AddText(dial, Fill(), "", kWhite, Theme::kBodyText),
                         .counting = counting,
                         .finished = finished},
      isRewarded ? FullScreenAd::kRewardTime : FullScreenAd::kBreakTime);
  close.OnClick(ad, &FullScreenAd::OnClickCloseButton);
  return ad;
}

// Gives the text for the unit's state.
Text& AddUnitRow(Node& panel, float top, const AdUnitReport& unit) {
  Node& row = AddCard(panel, Across(Anchor::Top, -top, kUnitRowHeight, 36).WithPivot(Anchor::Top)).GetNode();
  AddText(row, Fill(40, 26, 320, 100), unit.format, Theme::kInk,
          {.size = Theme::kBodyText, .align = TextAlign::Left});
  AddText(row, Fill(40, 92, 320, 40), unit.unitId, Theme::kMutedInk,
          {.size = Theme::kSmallText, .align = TextAlign::Left});
  // Takes a strip 260 wide at the right: it begins 300 from the edge and ends 40 from it. The
  // texts on the left stop 320 from that edge, so the two can't run into each other.
  return AddText(row, Fill(row.Width() - 300, 20, 40, 32), "", Theme::kBlue,
                 {.size = Theme::kSmallText, .align = TextAlign::Right});
}

void ShowDebugger(MediationDebugger::Report report) {
  // This first report fixes the number of rows and their order. It is read before the function is
  // moved into the component below.
  const std::vector<AdUnitReport> units = report();
  Node& canvas = AddSystemCanvas("MediationDebugger", Layer::kSystem);
  AddPanel(canvas, Fill(), Theme::kDim);
  AddBlocker(canvas);

  // Two units give 190 + 428 + 30 = 648. Without any, a card of 220 with the title and the close
  // button remains.
  const float height = kDebuggerHeader + kUnitRowSpacing * static_cast<float>(units.size()) + 30;
  Node& panel =
      AddCard(canvas, Centered({0, 0}, {960, height}), Theme::kCream, Theme::kLargeRadius).GetNode();
  AddText(panel, Across(Anchor::Top, -100, 100, 160), "Mediation Debugger", Theme::kInk, Theme::kHeadingText);
  const ButtonWidget close = AddCloseButton(panel, Anchor::TopRight, {-90, -100});
  std::vector<Text*> states;
  states.reserve(units.size());
  for (const AdUnitReport& unit : units) {
    // The number of states gathered so far serves as the row's index, so the rows start at 190,
    // 404 and so on, and a state's place in the list matches its unit's place in the report.
    states.push_back(
        &AddUnitRow(panel, kDebuggerHeader + kUnitRowSpacing * static_cast<float>(states.size()), unit));
  }
  // The component takes over both the texts and the report function, so it can go on using them
  // after this call has returned.
  close.OnClick(canvas.Add<MediationDebugger>(std::move(states), std::move(report)),
                &MediationDebugger::OnClickCloseButton);
}

}  // namespace

HouseAds::Looks HouseAdLooks() {
  return {.makeBanner = MakeBanner, .makeFullScreenAd = MakeFullScreenAd, .showDebugger = ShowDebugger};
}

}  // namespace tandrel
