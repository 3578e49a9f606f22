/*
 * Builds the popup in which the player types a name: a banded frame with an icon disc, a text
 * field, the rules for a valid name and a save button. The popup component is added to the frame
 * last, because its view refers to the field made before it. The button and the field's own submit
 * event are both bound to the same handler, so a name takes one path however it is sent.
 */
#include "scenes/leaderboard/set_name_layout.h"

#include "engine/ui/layout_group.h"
#include "foundation/floating_text.h"
#include "liveops/leaderboard/set_name_popup.h"
#include "scenes/popups/popup_frames.h"

namespace tandrel {
namespace {

// Longer than a valid name, so that the player is told why it is refused.
constexpr int kFieldLimit = 24;
constexpr float kMessageHeight = 112;
constexpr float kMaxMessageWidth = 920;

// The pill and its text both start at zero width. FitToText sizes the text to its message, up to
// kMaxMessageWidth, and the stack layout then sizes the pill to the text plus a margin at each
// end. The CanvasGroup sits on the pill, so it covers background and text together.
FloatingText& AddMessage(Node& parent) {
  Node& pill = AddPanel(parent, Centered({0, 0}, {0, kMessageHeight}), Theme::kRed, kFullyRound).GetNode();
  Text& text = AddText(pill, Centered({0, 0}, {0, kMessageHeight}), "", kWhite, Theme::kBodyText);
  text.GetNode().Add<FitToText>(kMaxMessageWidth);
  pill.Add<StackLayout>(StackSettings{.axis = Axis::Horizontal,
                                      .padding = {.left = Theme::kMargin, .right = Theme::kMargin},
                                      .fitsContent = true});
  return pill.Add<FloatingText>(FloatingText::View{.text = text, .group = &pill.Add<CanvasGroup>()});
}

}  // namespace

void BuildSetNamePopup(const MainLayout& layout) {
  const PopupFrame frame =
      AddBandFrame(layout.popupRoot, "SetNamePopup", {.title = "Your Name", .height = 1140});
  Node& content = frame.content;
  Node& disc =
      AddPanel(content, At(Anchor::Top, {0, -190}, {300, 300}), Theme::kSoftBlue.WithAlpha(0.2f), kFullyRound)
          .GetNode();
  AddImage(disc, Fill(44), "tab_leaderboard");

  TextField& field = AddTextField(content, "name", At(Anchor::Top, {0, -450}, {820, 136}), "Enter a nickname",
                                  {.characterLimit = kFieldLimit});
  AddParagraph(content, Across(Anchor::Top, -620, 160, Theme::kMargin),
               "Other players see it on the leaderboard.\nLetters a–z and çğıöşü, capitals too, digits,\n"
               "single spaces between words. At least 3\nletters or digits, at most 15 characters.",
               Theme::kSmallText + 2);
  const TextButtonWidget submit =
      AddTextButton(content, "submit", At(Anchor::Bottom, {0, 156}, {560, 168}), Theme::kGreen, "Save");

  // The hint gets the AddMessage function and a parent node, not a finished message. At -304 and
  // 112 high, a message starts over the lower part of the disc and ends at -360, clear of the
  // field, whose top edge is at -382.
  auto& popup = frame.Add<SetNamePopup>(SetNamePopup::View{
      .nameInputField = field,
      .hint = {AddMessage, content.AddChild("Messages", At(Anchor::Top, {0, -304}))},
  });
  submit.OnClick(popup, &SetNamePopup::OnClickSubmit);
  field.onSubmit.Subscribe(popup, &SetNamePopup::OnClickSubmit);
}

}  // namespace tandrel
