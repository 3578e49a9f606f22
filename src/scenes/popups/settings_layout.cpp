/*
 * Builds one settings sheet that serves both at home and inside a level. Three switch rows and a
 * block of buttons are laid out first; then the popup component receives the switches' moving
 * parts, the buttons that differ between the two places and a height for each place. The clicks
 * are bound last, as they call the component. The sheet neither dims nor blocks the screen behind
 * it.
 */
#include "scenes/popups/settings_layout.h"

#include "scenes/level/top_bar_layout.h"
#include "scenes/popups/popup_frames.h"
#include "ui/popups/settings_popup.h"

namespace tandrel {
namespace {

// At home the sheet rests this high; inside a level it reaches up to the link area.
constexpr float kHomeHeight = 1170;
// The switches stand in the middle of what the buttons, and a little gap above them, leave.
constexpr float kButtonsRoom = 412;
constexpr float kRowHeight = 150;
constexpr float kButtonHeight = 156;
constexpr float kKnobSize = 76;
constexpr float kKnobMargin = 10;

// What a row gives back: the parts go into the popup's view, while the button is kept for binding
// once the popup exists.
struct SwitchWidget {
  ButtonWidget button;
  SettingsPopup::Switch parts;
};

// The whole row is the button.
SwitchWidget AddSwitchRow(Node& card, int row, std::string name, std::string caption, std::string icon,
                          Color color) {
  // The centre of the row, measured down from the card's top after 20 of padding: -95, -245 and
  // -395 for rows 0 to 2.
  const float y = -20 - kRowHeight * (static_cast<float>(row) + 0.5f);
  // The divider lies on the row's upper edge, at -170 for row 1. The first row has none, as
  // nothing stands above it.
  if (row > 0) AddPanel(card, Across(Anchor::Top, y + kRowHeight / 2, 3, 40), Theme::kLilac);
  const ButtonWidget button = AddBareButton(card, std::move(name), Across(Anchor::Top, y, kRowHeight, 40));
  Node& tile =
      AddPanel(button.node, At(Anchor::Left, {50, 0}, {100, 100}), color, Theme::kSmallRadius).GetNode();
  AddImage(tile, Fill(18), std::move(icon));
  AddText(button.node, Fill(136, 0, 200, 0), std::move(caption), Theme::kInk,
          TextStyle{.size = Theme::kButtonText - 4, .align = TextAlign::Left});

  // Leaves the knob its travel plus a margin of 10 at either end.
  const Vec2 size{SettingsPopup::kKnobTravel + kKnobSize + 2 * kKnobMargin, kKnobSize + 2 * kKnobMargin};
  Node& track =
      AddPanel(button.node, At(Anchor::Right, {-size.x / 2, 0}, size), Theme::kGreen, kFullyRound).GetNode();
  // Covers the green track, and by 1 more on each side so that no green rim shows around it. It is
  // made before the knob, which must lie on top.
  Panel& passive = AddPanel(track, Fill(-1), Theme::kFaintInk, kFullyRound);
  // Shifted left by half the travel, so that the knob's own x runs from 0 to the full travel. With
  // a travel of 60, say, the rail stands at -30 and the knob moves from -30 to 30 about the
  // track's middle.
  Node& rail = track.AddChild("rail", Centered({-SettingsPopup::kKnobTravel / 2, 0}));
  Node& knob = AddPanel(rail, Centered({0, 0}, Vec2{kKnobSize}), kWhite, kFullyRound).GetNode();
  return {button, {knob, passive}};
}

}  // namespace

void BuildSettingsPopup(const MainLayout& layout) {
  const PopupFrame frame = AddSheetFrame(layout.popupRoot, "SettingsPopup",
                                         {.title = "Settings", .dimsBehind = false, .blocksBehind = false});
  Node& content = frame.content;

  // Three rows with 20 of padding above and below, and the card's lip. A fourth row needs a change
  // here too.
  const float cardHeight = 3 * kRowHeight + 40 + Theme::kLip;
  Node& middle = content.AddChild("middle", Fill(0, 0, 0, kButtonsRoom));
  Node& card = AddCard(middle, Across(Anchor::Center, 0, cardHeight, Theme::kMargin)).GetNode();
  const SwitchWidget sound = AddSwitchRow(card, 0, "sound", "Sound", "icon_sound", Theme::kOrange);
  const SwitchWidget vibration =
      AddSwitchRow(card, 1, "vibration", "Vibration", "icon_vibration", Theme::kSoftViolet);
  const SwitchWidget notifications =
      AddSwitchRow(card, 2, "notifications", "Notifications", "icon_bell", Theme::kPink);

  const Placement upper = Across(Anchor::Bottom, 338, kButtonHeight, Theme::kMargin);
  const Placement lower = Across(Anchor::Bottom, 152, kButtonHeight, Theme::kMargin);
  // Half of the lower row. At 253.5 to either side, 477 wide, the pair leaves a gap of 30, the
  // same as between the upper and the lower row.
  const auto half = [&](float x) { return At(Anchor::Bottom, {x, lower.position.y}, {477, kButtonHeight}); };
  const auto tutorial = AddTextButton(content, "tutorial", upper, Theme::kViolet, "How to Play", "icon_book");
  // The wide button and the two halves occupy the same row, and nothing here hides any of them.
  // The popup gets all three nodes so that it can show one arrangement at a time.
  const auto supportWide = AddTextButton(content, "support", lower, Theme::kBlue, "Support", "icon_mail");
  const auto support = AddTextButton(content, "support", half(-253.5f), Theme::kBlue, "Support", "icon_mail");
  const auto home = AddTextButton(content, "home", half(253.5f), Theme::kRed, "Home", "icon_home");

  // The home height is a fixed number, while the level's is a function that can be asked later.
  auto& popup = frame.Add<SettingsPopup>(SettingsPopup::View{
      .sound = sound.parts,
      .vibration = vibration.parts,
      .notifications = notifications.parts,
      .supportButtonWide = supportWide.node,
      .supportButton = support.node,
      .homeButton = home.node,
      .homeHeight = kHomeHeight,
      .levelHeight = SheetHeightUnderTopBar,
  });
  sound.button.OnClick(popup, &SettingsPopup::SoundToggle);
  vibration.button.OnClick(popup, &SettingsPopup::VibrationToggle);
  notifications.button.OnClick(popup, &SettingsPopup::NotificationToggle);
  tutorial.OnClick(popup, &SettingsPopup::ShowGamePlayTutorial);
  supportWide.OnClick(popup, &SettingsPopup::Suppport);
  support.OnClick(popup, &SettingsPopup::Suppport);
  home.OnClick(popup, &SettingsPopup::Quit);
}

}  // namespace tandrel
