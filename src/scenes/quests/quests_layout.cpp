#include "scenes/quests/quests_layout.h"

#include <algorithm>

#include "liveops/quests/daily_quests_manager.h"
#include "liveops/quests/daily_quests_ui.h"
#include "liveops/quests/quest_list.h"
#include "liveops/quests/quest_ring.h"
#include "puzzle/content/daily_quest_stages.h"
#include "scenes/common_managers.h"

namespace tandrel {
namespace {

// From the outer ring inwards.
constexpr std::array kRingColors{Theme::kPink, Theme::kAmber, Theme::kSky};

// Above and below the dial, which takes the rest of the widget's height.
constexpr float kTitleHeight = 90;
constexpr float kFootHeight = 102;
constexpr float kIqPillHeight = 112;
constexpr float kIqPillWidth = 430;
constexpr float kIqPillY = kIqPillHeight / 2;
constexpr Vec2 kInfoButtonSize{100, 104};
// Clear of the pill even while it swells.
constexpr float kInfoButtonX = kIqPillWidth / 2 * DailyQuestsUI::kIqSliderSwell + 20 + kInfoButtonSize.x / 2;
constexpr float kListWidth = 740;

// As shares of the dial's diameter.
constexpr float kDialRim = 0.035f;
constexpr float kRingThickness = 0.074f;
constexpr float kRingGap = 0.015f;
constexpr float kRingLip = 0.007f;
constexpr float kBrainSize = 0.34f;

// The middle of each part within the whole picture, from which it grows.
constexpr std::array<Vec2, 6> kBrainPartCentres{
    {{0.21f, 0.52f}, {0.33f, 0.71f}, {0.62f, 0.73f}, {0.79f, 0.53f}, {0.48f, 0.39f}, {0.69f, 0.22f}}};

void AddSoftShadow(Node& parent, const Placement& placement, Color color, float radius, float blur) {
  parent.AddChild("Shadow", placement).Add<Panel>(color, PanelStyle{.radius = radius, .blur = blur});
}

void AddDropShadow(Node& parent, float radius) {
  AddSoftShadow(parent, Fill(-8, 6, -8, -22), Theme::kShadow.WithAlpha(0.12f), radius, 30);
}

QuestRing& AddRing(Node& dial, std::size_t index) {
  const Color color = kRingColors.at(index);
  const Color lipColor = color.Shaded(0.86f);
  const float thickness = dial.Width() * kRingThickness;
  const float lipHeight = dial.Width() * kRingLip;
  const float inset = dial.Width() * (kDialRim + (kRingThickness + kRingGap) * static_cast<float>(index));
  const auto onRing = [&](Vec2 offset, float share = 1) {
    return At(Anchor::Top, Vec2{0, -thickness / 2} + offset, Vec2{thickness * share});
  };

  dial.AddChild("Track", Fill(inset)).Add<Arc>(color.Mixed(kWhite, 0.8f), thickness);
  Node& ring = dial.AddChild(std::string(kCirclePositions.at(index)), Fill(inset));
  Arc& lip = ring.AddChild("Lip", Fill(0, lipHeight, 0, -lipHeight)).Add<Arc>(lipColor, thickness, 0);
  // Where the ring begins, so that an empty one has its colour too.
  AddPanel(ring, onRing({0, -lipHeight}), lipColor, kFullyRound);
  AddPanel(ring, onRing({0, 0}), color, kFullyRound);
  Arc& circle = ring.AddChild("Circle", Fill()).Add<Arc>(color, thickness, 0);

  Node& rotationHolder = ring.AddChild("RotationHolder", Fill());
  Node& tip = rotationHolder.AddChild("Tip", onRing({0, 0}));
  AddSoftShadow(tip, Centered({thickness * 0.2f, 0}, Vec2{thickness}), color.Shaded(0.62f), kFullyRound,
                thickness * 0.3f);
  AddPanel(tip, Fill(), color, kFullyRound);
  AddImage(tip, Fill(thickness * 0.18f), "star_white");
  return ring.Add<QuestRing>(
      QuestRing::View{.circle = circle, .lip = lip, .rotationHolder = rotationHolder, .filledShadow = tip});
}

std::vector<Ref<Node>> AddBrainParts(Node& brain) {
  AddImage(brain, Fill(), "brain_empty");
  std::vector<Ref<Node>> parts;
  for (const Vec2 centre : kBrainPartCentres) {
    const std::string art = "brain_part_" + std::to_string(parts.size() + 1);
    parts.emplace_back(AddImage(brain, Fill().WithPivot(centre), art).GetNode());
  }
  return parts;
}

Node& AddCompletedBrain(Node& brain) {
  const float size = brain.Width();
  Node& completed = brain.AddChild("CompletedBrain", Fill());
  AddImage(completed, Fill(-size * 0.25f), "glow", Theme::kGold);
  AddImage(completed, Fill(), "brain");
  AddImage(completed, Centered(Vec2{0.33f, 0.33f} * size, Vec2{size * 0.24f}), "sparkle", Theme::kGold);
  AddImage(completed, Centered(Vec2{-0.27f, -0.33f} * size, Vec2{size * 0.18f}), "sparkle", Theme::kGold);
  return completed;
}

QuestList::Row AddRow(Node& rows, std::size_t index) {
  const Color color = kRingColors.at(index);
  const float pitch = rows.Height() / kRingColors.size();
  const float restY = pitch * (1 - static_cast<float>(index));
  Node& row = rows.AddChild("Row", Across(Anchor::Center, restY, pitch - 18));
  row.Add<Panel>(color.Mixed(kWhite, 0.8f),
                 PanelStyle{.radius = Theme::kRadius, .lip = 8, .lipShade = 0.94f});
  Node& face = row.AddChild("Face", Fill(0, 0, 0, 8));

  Node& count = AddPanel(face, At(Anchor::Right, {-84, 0}, {132, 68}), kWhite, kFullyRound).GetNode();
  return {.holder = row.Add<CanvasGroup>(),
          .questText = AddText(face, Fill(36, 8, 158, 8), "", Theme::kInk,
                               {.size = Theme::kSmallText, .align = TextAlign::Left, .wrap = true}),
          .progressText = AddText(count, Fill(14, 0, 14, 0), "", Theme::kInk, Theme::kSmallText),
          .restY = restY};
}

struct ListWidget {
  QuestList& list;
  Text& heading;
};

// It opens over the dial, and leaves the IQ bar and its own button in sight.
ListWidget AddList(Node& widget) {
  constexpr float kHeadingHeight = 104;
  constexpr float kPadding = 22;
  Node& sheet =
      widget.AddChild("QuestList", {Anchor::Bottom, Anchor::Top, Anchor::Center, {0, 0}, {kListWidth, 0}})
          .AddChild("Sheet", Fill(0, kTitleHeight - 4, 0, kIqPillY));
  AddDropShadow(sheet, Theme::kLargeRadius);
  AddCard(sheet, Fill(), kWhite, Theme::kLargeRadius);
  Text& heading = AddText(sheet, Across(Anchor::Top, -kHeadingHeight / 2 - 8, kHeadingHeight, Theme::kMargin),
                          "", Theme::kViolet, Theme::kBodyText);
  Node& rows = sheet.AddChild("Rows", Fill(kPadding, kHeadingHeight, kPadding, kIqPillHeight / 2 + 8));
  rows.Add<Mask>();

  const ButtonWidget button = AddButton(
      widget, "quests", At(Anchor::Bottom, {kInfoButtonX, kIqPillY}, kInfoButtonSize), Theme::kBlue);
  button.button.padding = 16;
  auto& list = widget.Add<QuestList>(QuestList::View{
      .questsHolder = sheet.Add<CanvasGroup>(),
      .rows = {AddRow(rows, 0), AddRow(rows, 1), AddRow(rows, 2)},
      .dailySummaryButton = button.button,
      .infoButtonImage = AddImage(button.face, Fill(20), ""),
      .infoButtonSprite = Sprite::Art("icon_info"),
      .closeButtonSprite = Sprite::Art("icon_close"),
  });
  button.OnClick(list, &QuestList::OnClickDailyQuestsButton);
  return {list, heading};
}

}  // namespace

void BuildDailyQuests(const MainLayout& layout, const HomeLayout& home) {
  AddManager<DailyQuestsManager>(layout.managers);

  Node& widget = home.dailyQuests.AddChild("QuestWidget", Fill());
  AddText(widget, Across(Anchor::Top, -36, 72, 220), "Daily Quests", Theme::kInk, Theme::kButtonText);

  const float diameter = widget.Height() - kTitleHeight - kFootHeight;
  Node& dial =
      widget.AddChild("Dial", At(Anchor::Top, {0, -kTitleHeight}, Vec2{diameter}).WithPivot(Anchor::Top));
  AddDropShadow(dial, kFullyRound);
  AddCard(dial, Fill(0, 0, 0, -Theme::kLip), kWhite, kFullyRound);
  Node& brain = dial.AddChild("Brain", Centered({0, 0}, Vec2{diameter * kBrainSize}));

  const ListWidget list = AddList(widget);
  Node& pill = widget.AddChild("IqPill", At(Anchor::Bottom, {0, kIqPillY}, {kIqPillWidth, kIqPillHeight}));
  AddDropShadow(pill, kFullyRound);
  AddCard(pill, Fill(), kWhite, kFullyRound);
  Node& pillFace = pill.AddChild("Face", Fill(36, 0, 36, Theme::kLip));

  widget.Add<DailyQuestsUI>(DailyQuestsUI::View{
      .rings = {AddRing(dial, 0), AddRing(dial, 1), AddRing(dial, 2)},
      .brainParts = AddBrainParts(brain),
      .completedBrain = AddCompletedBrain(brain),
      .iqSliderHolder = pill,
      .iqSlider = AddProgressBar(pillFace, At(Anchor::Right, {0, 0}, {178, 38}).WithPivot(Anchor::Right),
                                 Theme::kViolet),
      .iqText = AddText(pillFace, Fill(0, 0, 194, 0), "", Theme::kInk, Theme::kBodyText),
      .currentIqText = list.heading,
      .list = list.list,
  });
}

}  // namespace tandrel
