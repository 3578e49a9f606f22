/*
 * Builds the daily challenge tab and its card on the home screen. The card comes first, because
 * the controller made with the calendar also writes the card's date. Inside the tab, heights add
 * up from both ends: the header and the play button take fixed room, and the calendar between them
 * gives its day grid what the month row and the weekday names leave. The helpers return the
 * widgets they make, and these are gathered into the controller's view, after which the arrows are
 * connected to it.
 */
#include "scenes/daily_challenges/daily_challenges_layout.h"

#include <algorithm>
#include <array>

#include "foundation/device_service.h"
#include "foundation/grid_layout_group_extended.h"
#include "liveops/daily_challenges/calendar_rules.h"
#include "liveops/daily_challenges/daily_challenge_day_ui.h"
#include "liveops/daily_challenges/daily_challenges_controller.h"
#include "liveops/daily_challenges/monthly_progress_bar.h"
#include "scenes/common_managers.h"
#include "ui/home/home_screen_controller.h"

namespace tandrel {
namespace {

constexpr char kTitle[] = "Daily Challenge";
// The order must match the columns of the day grid, which start on the same day.
constexpr std::array kWeekdays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// What differs between short and tall screens. The title and the trophy are placed from the logo's centre.
struct Metrics {
  float headerHeight;
  // Down from the header's top to the trophy's centre.
  float logoY;
  float titleY;
  float trophySize;
  float monthRowHeight;
  Vec2 playButtonSize;
  // From the tab's bottom edge to the button's centre.
  float playButtonY;
};
// The title's height counts upwards from the logo: on short screens it lies at -296 + 204 = -92,
// above the trophy, and on tall ones at -450 + 300 = -150.
constexpr Metrics kShortScreen{690, -296, 204, 280, 136, {480, 136}, 300};
constexpr Metrics kTallScreen{954, -450, 300, 440, 160, {520, 156}, 320};

// The header reaches this far past the tab on both sides.
constexpr float kOverhang = 120;
constexpr float kHeaderShadowHeight = 76;
// Left of the middle, to leave room for the last mark's labels.
constexpr Vec2 kBarPosition{-52, 100};
constexpr Vec2 kBarSize{836, 44};
constexpr Vec2 kArrowSize{145, 104};
constexpr float kWeekdayRowHeight = 52;
constexpr float kColumnWidth = 140;
constexpr float kMaxRowHeight = 130;
constexpr float kCellGap = 12;

CanvasGroup& AddRewardLabel(Node& mark, int coins, bool hasTrophy) {
  // The trophy pushes the coin and the number 64 to the right: the coin's centre moves from 44 to
  // 108, and the text's left edge from 74 to 138. The wider label makes room for that.
  const float trophyWidth = hasTrophy ? 64 : 0;
  const float width = hasTrophy ? 274 : 186;
  Node& label = AddCard(mark, Centered({0, 92}, {width, 82}), kWhite, Theme::kSmallRadius).GetNode();
  // The icons are raised by 3, half of the lip, and the text's bottom margin is the full 6, so
  // that both look centred on the face above it.
  label.Get<Panel>()->style.lip = 6;
  if (hasTrophy) AddImage(label, At(Anchor::Left, {46, 3}, {62, 62}), "trophy");
  AddImage(label, At(Anchor::Left, {trophyWidth + 44, 3}, {54, 54}), "coin");
  AddText(label, Fill(trophyWidth + 74, 0, 14, 6), std::to_string(coins), Theme::kInk, Theme::kSmallText + 4);
  return label.Add<CanvasGroup>();
}

MonthlyProgressBar::Mark AddMark(Node& track, int index) {
  const DailyChallengesTarget target = TargetsOfMonth(DateTime::Today())[index];
  const bool hasTrophy = index == kTrophyTarget;
  // The target's progress value serves as the horizontal anchor, so it has to be a fraction of the
  // track: 0.5 puts the mark in the middle. Socket and mark share the placement and stay
  // concentric.
  const Placement placement = At({target.progressValue, 0.5f}, {0, 0}, {72, 72});
  // Beneath the fill, which is then seen to arrive.
  Node& socket = AddPanel(track, placement, kWhite, kFullyRound).GetNode();
  socket.SetAsFirstSibling();
  AddPanel(socket, Fill(10), Theme::kLilac, kFullyRound);

  Node& mark = track.AddChild("Mark", placement);
  Image& check = AddImage(mark, Fill(2), "check_badge");
  Text& text = AddText(mark, Centered({0, -64}, {220, 48}), "", Theme::kInk, Theme::kTinyText + 4);
  // Captures by value, because the pool keeps this function after AddMark has returned.
  const Prefab<CanvasGroup> reward = [=](Node& parent) -> CanvasGroup& {
    return AddRewardLabel(parent, target.rewardCoinAmount, hasTrophy);
  };
  // The same function makes the label that stays on the mark and the ones that float off, so they
  // look alike.
  return {
      .checkImage = check, .targetText = text, .reward = reward(mark), .floatingRewards = ObjectPool(reward)};
}

MonthlyProgressBar& AddMonthlyProgressBar(Node& header) {
  Node& bar = AddPanel(header, At(Anchor::Bottom, kBarPosition, kBarSize), kWhite, kFullyRound).GetNode();
  // The slider has to exist before the marks, which are placed along its track.
  MonthlyProgressBar::View view{.slider = AddProgressBar(bar, Fill(7), Theme::kGreen), .marks = {}};
  for (int index = 0; index < kMonthlyTargetCount; ++index) {
    view.marks.push_back(AddMark(view.slider.GetNode(), index));
  }
  return bar.Add<MonthlyProgressBar>(std::move(view));
}

Node& AddLogo(Node& header, const Metrics& metrics) {
  Node& logo = header.AddChild("Logo", At(Anchor::Top, {0, metrics.logoY}));
  const float size = metrics.trophySize;
  AddImage(logo, Centered({0, 0}, Vec2{size * 2.1f}), "glow", kWhite.WithAlpha(0.75f));
  AddImage(logo, Centered({0, 0}, Vec2{size}), "trophy");
  // Places and sizes are shares of the trophy's size. At 280, the first sparkle is about 48 wide
  // and sits at about (-190, 67); on a tall screen it grows and moves out in proportion.
  for (const auto& [place, share] : {std::pair{Vec2{-0.68f, 0.24f}, 0.17f},
                                     {{-0.5f, -0.22f}, 0.1f},
                                     {{0.66f, 0.32f}, 0.11f},
                                     {{0.6f, -0.14f}, 0.19f}}) {
    AddImage(logo, Centered(place * size, Vec2{share * size}), "sparkle");
  }
  AddLightText(logo, Centered({0, metrics.titleY}, {900, 130}), kTitle, Theme::kTitleText + 8);
  return logo;
}

struct Header {
  Node& node;
  CanvasGroup& sun;
  Node& logo;
  MonthlyProgressBar& progressBar;
};

Header AddHeader(Node& tab, const Metrics& metrics) {
  Node& header =
      tab.AddChild("Header", Across(Anchor::Top, 0, metrics.headerHeight, -kOverhang).WithPivot(Anchor::Top));
  // Hangs below the header's bottom edge. It is a child of the header and not of the sky, whose
  // mask would cut it off.
  AddGradient(header, Across(Anchor::Bottom, 0, kHeaderShadowHeight).WithPivot(Anchor::Top),
              {Theme::kOrange.WithAlpha(0.22f), Theme::kOrange.WithAlpha(0)});
  Node& sky = AddGradient(header, Fill(), Theme::kSunset).GetNode();
  // Cuts the 2000 wide sunburst down to the header's area.
  sky.Add<Mask>();
  Node& sun = AddSunburst(sky, At(Anchor::Top, {0, metrics.logoY}, {2000, 2000}), 0.24f);
  Node& logo = AddLogo(sky, metrics);
  return {header, sun.Add<CanvasGroup>(), logo, AddMonthlyProgressBar(sky)};
}

// Both arrows have their pivot on the left, so `x` is the left edge even for the one anchored on
// the right. That one needs an `x` of -145 or less to lie wholly inside the row.
ButtonWidget AddArrow(Node& row, std::string name, Vec2 anchor, float x, std::string icon) {
  return AddIconButton(row, std::move(name), At(anchor, {x, -4}, kArrowSize).WithPivot(Anchor::Left), kWhite,
                       std::move(icon), Theme::kMutedInk);
}

CanvasGroup& AddWeekdays(Node& calendar, float top) {
  Node& row =
      calendar.AddChild("Weekdays", Across(Anchor::Top, top, kWeekdayRowHeight).WithPivot(Anchor::Top));
  // Centre of the first column: -140 * 6 / 2 = -420. The seventh then lands on 420, and the row is
  // centred.
  float x = -kColumnWidth * (kDaysPerWeek - 1) / 2;
  for (const char* name : kWeekdays) {
    AddText(row, Centered({x, 4}, {kColumnWidth, kWeekdayRowHeight}), name, Theme::kMutedInk,
            Theme::kTinyText + 2);
    x += kColumnWidth;
  }
  return row.Add<CanvasGroup>();
}

DailyChallengeDayUI& AddDay(Node& grid, Vec2 size) {
  constexpr float kLip = 8;
  const ButtonWidget cell = AddBareButton(grid, "day", Centered({0, 0}, size));
  // Half the gap, so the padding of two neighbours meets in the middle without overlapping.
  cell.button.padding = kCellGap / 2;
  const auto addTile = [&](Color color) -> Panel& {
    Panel& tile = AddCard(cell.face, Fill(), color, Theme::kSmallRadius);
    tile.style.lip = kLip;
    return tile;
  };
  // A square just inside the face: a cell 118 high gets a stamp of 108, raised by 3 to allow for
  // the lip.
  const Placement stamp = Centered({0, kLip / 2 - 1}, Vec2{size.y - kLip - 2});
  // Braced initialisers run in order, and each adds a child to the face. The order of the fields
  // is therefore the drawing order: the three backgrounds, then the number, then the stamp. Moving
  // a line changes what covers what.
  auto& day = cell.node.Add<DailyChallengeDayUI>(DailyChallengeDayUI::View{
      .button = cell.button,
      .tile = addTile(kWhite),
      .passiveTile = AddPanel(cell.face, Fill(), Theme::kLilac, Theme::kSmallRadius),
      .activeBg = addTile(Theme::kBlue),
      .title = AddText(cell.face, Fill(0, 0, 0, kLip), "", Theme::kInk, Theme::kBodyText),
      .circle = AddImage(cell.face, stamp, "stamp_seal"),
      .check = AddImage(cell.face, stamp, "stamp_tick"),
      .activeTitleColor = Theme::kInk,
      .passiveTitleColor = Theme::kFaintInk,
  });
  cell.OnClick(day, &DailyChallengeDayUI::OnClick);
  return day;
}

// Its rows share the height that is left, so that six weeks fit on every screen.
Node& AddGrid(Node& calendar, float top) {
  // `top` is negative, so the sum is the height left below it. With a calendar 800 high and a top
  // of -188, a row gets 612 / 6 = 102. At 1000 it would be 135, and the cap makes it 130.
  const float rowHeight = std::min((calendar.Height() + top) / kCalendarWeeks, kMaxRowHeight);
  const Vec2 pitch{kColumnWidth, rowHeight};
  // The pitch includes a gap after each cell, and the last one is taken off again: 7 * 140 - 12 =
  // 968 across.
  const Vec2 size = pitch * Vec2{kDaysPerWeek, kCalendarWeeks} - kCellGap;
  Node& grid = calendar.AddChild("Days", At(Anchor::Top, {0, top}, size).WithPivot(Anchor::Top));
  grid.Add<GridLayoutGroupExtended>(GridSettings{.cellSize = pitch - kCellGap,
                                                 .spacing = Vec2{kCellGap},
                                                 .constraint = GridConstraint::FixedColumnCount,
                                                 .constraintCount = kDaysPerWeek});
  // Makes all the cells of six weeks at once, however many the month needs.
  for (int cell = 0; cell < kDaysPerWeek * kCalendarWeeks; ++cell) AddDay(grid, pitch - kCellGap);
  return grid;
}

ButtonWidget AddPlayButton(Node& parent, const Placement& placement, const HomeLayout& home) {
  const ButtonWidget play = AddTextButton(parent, "play-daily", placement, Theme::kGreen, "Play");
  // The card's button and the tab's both register here, so the home controller handles them alike.
  home.controller.AddDailyPlayButton(play.button);
  return play;
}

// Written by the calendar.
struct CardTexts {
  Text& homeDailyDate;
  Text& homeDailyDay;
};

void BuildCalendar(const MainLayout& layout, const HomeLayout& home, const CardTexts& card) {
  const Metrics& metrics = DeviceService::IsLongDevice() ? kTallScreen : kShortScreen;
  Node& tab = home.calendarTab;
  // On short screens 300 + 136 / 2 = 368, and with the gap the calendar ends 380 above the tab's
  // bottom.
  const float playButtonTop = metrics.playButtonY + metrics.playButtonSize.y / 2;
  Node& calendar = tab.AddChild("Calendar", Fill(0, metrics.headerHeight, 0, playButtonTop + kCellGap));
  const Header header = AddHeader(tab, metrics);
  // Its shadow falls beneath the arrows.
  header.node.SetAsFirstSibling();

  Node& monthRow =
      calendar.AddChild("Month", Across(Anchor::Top, 0, metrics.monthRowHeight).WithPivot(Anchor::Top));
  // The folded arrows wait beside the tab, where they must not show on its neighbour.
  monthRow.Add<Mask>();
  const ButtonWidget previous = AddArrow(monthRow, "previous-month", Anchor::Left,
                                         DailyChallengesController::kLeftArrowX, "icon_chevron_left");
  const ButtonWidget next = AddArrow(monthRow, "next-month", Anchor::Right,
                                     DailyChallengesController::kRightArrowX, "icon_chevron_right");
  // The grid starts below the month row and the weekday names; on a short screen at -136 - 52 =
  // -188.
  Node& grid = AddGrid(calendar, -metrics.monthRowHeight - kWeekdayRowHeight);
  std::vector<Ref<DailyChallengeDayUI>> days;
  for (DailyChallengeDayUI* day : grid.GetAll<DailyChallengeDayUI>()) days.emplace_back(*day);
  const ButtonWidget play =
      AddPlayButton(tab, At(Anchor::Bottom, {0, metrics.playButtonY}, metrics.playButtonSize), home);

  // The view needs the arrows' nodes and the arrows need the controller, so their clicks are
  // connected after it has been made.
  auto& controller = AddManager<DailyChallengesController>(
      layout.managers,
      DailyChallengesController::View{
          .header = header.node,
          .sun = header.sun,
          .logo = header.logo,
          .progressBar = header.progressBar,
          .leftArrow = previous.node,
          .rightArrow = next.node,
          .calendarTitle = AddText(monthRow, Fill(250, 0, 250, 0), "", Theme::kInk, Theme::kHeadingText),
          .dayTitlesCanvasGroup = AddWeekdays(calendar, -metrics.monthRowHeight),
          .calendarCanvasGroup = grid.Add<CanvasGroup>(),
          .dailyChallengeDayUIs = std::move(days),
          .playButton = play.node,
          .homeDailyDate = card.homeDailyDate,
          .homeDailyDay = card.homeDailyDay,
      });
  previous.OnClick(controller, &DailyChallengesController::ShowPreviousMonth);
  next.OnClick(controller, &DailyChallengesController::ShowNextMonth);
}

// The date and the day are created empty and handed back, for the calendar's controller to fill.
CardTexts BuildCard(const HomeLayout& home) {
  Node& face = AddCard(home.dailyChallengesCard, Fill(), Theme::kSoftBlue).GetNode();
  AddLightText(face, Across(Anchor::Top, -58, 70, 24), kTitle, 50);
  AddImage(face, At(Anchor::Top, {0, -182}, {300, 300}), "glow", kWhite.WithAlpha(0.5f));
  Node& page = AddImage(face, At(Anchor::Top, {0, -180}, {164, 164}), "calendar").GetNode();
  AddPlayButton(face, At(Anchor::Bottom, {0, 80}, {280, 92}), home);
  return {
      .homeDailyDate = AddLightText(face, Across(Anchor::Top, -290, 52, 24), "", Theme::kSmallText),
      .homeDailyDay = AddText(page, Centered({0, -21}, {120, 90}), "", Theme::kInk, Theme::kHeadingText + 6),
  };
}

}  // namespace

void BuildDailyChallenges(const MainLayout& layout, const HomeLayout& home) {
  // The card is built while the argument is evaluated, hence before the calendar that takes its
  // texts.
  BuildCalendar(layout, home, BuildCard(home));
}

}  // namespace tandrel
