/*
 * Builds the privacy form on a system canvas under the persistent root, so that it doesn't hang on
 * the running scene. One note tells what stays on the device and a second what is sent, chosen by
 * whether the platform has an HTTP client. The card's height is summed from the notes, and the
 * callback moves into the form component that the button calls.
 */
#include "scenes/providers/consent_sheet.h"

#include "engine/scene/scene_tree.h"
#include "foundation/startup/consent_form.h"
#include "platform/platform.h"
#include "scenes/widgets.h"

namespace tandrel {
namespace {

constexpr float kCardWidth = 940;
constexpr float kHeaderHeight = 270;
constexpr float kFooterHeight = 250;
constexpr float kNoteSpacing = 28;
constexpr float kNoteTextLeft = 160;

struct Note {
  const char* icon;
  Color color;
  const char* heading;
  const char* text;
  // Set by hand to suit the text, which isn't measured; a longer text needs a larger height.
  float height;
};

constexpr Note kKept{"icon_lock", Theme::kSoftViolet, "Kept on this device",
                     "Your progress and settings, log files, and statistics about how you play.", 240};
constexpr Note kNothingSent{"icon_globe", Theme::kSky, "Sent to others",
                            "Nothing. The game is not connected to any server.", 240};
constexpr Note kSent{"icon_globe", Theme::kSky, "Sent to our servers",
                     "Your nickname, country, scores and a random id, for the leaderboard. Messages that you "
                     "write to us, with log files and device details. The servers that the game contacts see "
                     "your internet address.",
                     430};

// `top` counts downwards from the card's upper edge, and the pivot makes it the note's own top
// edge.
void AddNote(Node& card, float top, const Note& note) {
  Node& box =
      AddCard(card, Across(Anchor::Top, -top, note.height, Theme::kMargin).WithPivot(Anchor::Top)).GetNode();
  Node& badge = AddPanel(box, At(Anchor::TopLeft, {84, -84}, {100, 100}), note.color, 50).GetNode();
  AddImage(badge, Fill(22), note.icon);
  // The bottom inset grows with the note, so the heading keeps a strip of 64 whatever the height.
  AddText(box, Fill(kNoteTextLeft, 28, 32, note.height - 92), note.heading, Theme::kInk,
          {.size = Theme::kBodyText, .align = TextAlign::Left});
  AddText(box, Fill(kNoteTextLeft, 98, 32, 28), note.text, Theme::kMutedInk,
          {.size = Theme::kSmallText,
           .align = TextAlign::Left,
           .verticalAlign = VerticalAlign::Top,
           .wrap = true});
}

}  // namespace

void ShowConsentSheet(std::function<void()> onAccept) {
  const Note& sent = Platform::Current().http ? kSent : kNothingSent;
  // Comes to 270 + 240 + 28 = 538. With the footer the card is 1218 high when data is sent and
  // 1028 when nothing is.
  const float sentTop = kHeaderHeight + kKept.height + kNoteSpacing;

  Node& canvas =
      AddCanvas(SceneTree::Current().PersistentRoot(), "Consent", CanvasKind::System, Layer::kSystem);
  auto& group = canvas.Add<CanvasGroup>();
  AddPanel(canvas, Fill(), Theme::kDim);
  // Made before the card, so that it stops touches beside the card but leaves the button in reach.
  AddBlocker(canvas);

  Node& card = AddCard(canvas, Centered({0, -40}, {kCardWidth, sentTop + sent.height + kFooterHeight}),
                       Theme::kCream, Theme::kLargeRadius)
                   .GetNode();
  // Centred on the card's top edge, so half of the shield stands out above it.
  AddImage(card, At(Anchor::Top, {0, 0}, {240, 240}), "shield");
  AddText(card, Across(Anchor::Top, -184, 100, Theme::kMargin), "Your Privacy", Theme::kInk,
          Theme::kTitleText);
  AddNote(card, kHeaderHeight, kKept);
  AddNote(card, sentTop, sent);
  const auto accept =
      AddTextButton(card, "accept", At(Anchor::Bottom, {0, 132}, {560, 150}), Theme::kGreen, "Accept");

  auto& form = canvas.Add<ConsentForm>(ConsentForm::View{.group = group, .card = card}, std::move(onAccept));
  accept.OnClick(form, &ConsentForm::OnClickAcceptButton);
}

}  // namespace tandrel
