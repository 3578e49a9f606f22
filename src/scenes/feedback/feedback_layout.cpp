/*
 * Builds the rating prompt and two message forms under the popup root, each a frame of widgets
 * plus one popup component that works on them. The forms share a builder for art, message box,
 * hint and send button, and each adds its own component last, because the component is given
 * widgets that must exist by then. Clicks are bound to popup methods, so no layout code runs after
 * building. The support recipient is moved down to the support form, the one popup that takes it.
 */
#include "scenes/feedback/feedback_layout.h"

#include <array>

#include "foundation/floating_text.h"
#include "scenes/popups/popup_frames.h"
#include "services/feedback/message_popups.h"
#include "services/feedback/rate_us_popup.h"

namespace tandrel {
namespace {

// The prompt follows the win that reaches one of these. They keep clear of the levels that introduce
// something.
const std::vector<int> kRateUsLevels{12, 40, 100};

// Distance between star centres and also the side of each tap area, so neighbouring areas touch
// without overlapping. Five of them take 920 of the tray's 984.
constexpr float kStarPitch = 184;
constexpr float kFormHeight = 1180;
constexpr float kFormMargin = 64;
// What the e-mail box adds to a form's height.
constexpr float kEmailRoom = 148;
constexpr int kLongestMessage = 4000;
constexpr int kLongestEmail = 254;
const Placement kSubmitButton = At(Anchor::Bottom, {0, 150}, {560, 168});

FloatingText& AddHintText(Node& parent) {
  Text& text = AddText(parent, Centered({0, 0}, {900, 90}), "", Theme::kRed, Theme::kHeadingText);
  return text.GetNode().Add<FloatingText>(FloatingText::View{.text = text});
}

// AddHintText is handed over as a function, not called, so building a popup creates just the empty
// start node. The text and its FloatingText come into being when the function is run on a parent.
FormHint AddHint(Node& parent, const Placement& start) {
  return {AddHintText, parent.AddChild("hint", start)};
}

void BuildRateUsPopup(Node& popupRoot) {
  const PopupFrame frame = AddSheetFrame(
      popupRoot, "RateUsPopup",
      {.title = "Enjoying Tandrel?", .height = 1080, .headerColor = Theme::kViolet, .dimsBehind = false});
  AddImage(frame.content, At(Anchor::TopLeft, {190, -140}, {190, 190}), "app_icon");
  AddText(frame.content, At(Anchor::Top, {124, -140}, {660, 170}), "Tap a star to tell us\nhow we are doing!",
          Theme::kMutedInk, {.size = Theme::kBodyText + 8, .align = TextAlign::Left, .wrap = true});

  Node& tray =
      AddCard(frame.content, At(Anchor::Top, {0, -390}, {984, 236}), kWhite, Theme::kLargeRadius).GetNode();
  std::vector<ButtonWidget> buttons;
  std::vector<Ref<Image>> stars;
  for (int i = 0; i < RateUsPopup::kStars; ++i) {
    // Subtracting half of the last index centres the row on the tray. With five stars the centres
    // lie at -368, -184, 0, 184 and 368.
    const Vec2 position{(static_cast<float>(i) - (RateUsPopup::kStars - 1) / 2.0f) * kStarPitch, 8};
    buttons.push_back(
        AddBareButton(tray, "star-" + std::to_string(i + 1), Centered(position, Vec2{kStarPitch})));
    stars.emplace_back(AddImage(buttons.back().face, Fill(10), "rate_star_empty"));
  }
  const auto submit = AddTextButton(frame.content, "submit", kSubmitButton, Theme::kGreen, "Submit");

  auto& popup =
      frame.Add<RateUsPopup>(RateUsPopup::View{.star = "star",
                                               .defaultStar = "rate_star_empty",
                                               .stars = std::move(stars),
                                               .hint = AddHint(frame.content, At(Anchor::Bottom, {0, 272}))},
                             kRateUsLevels);
  // Entry i belongs to the button at index i, so the order must run from one star to five. The
  // loop below indexes this array up to kStars, which therefore can't exceed its five entries.
  constexpr std::array kRatings{&RateUsPopup::OneStar, &RateUsPopup::TwoStar, &RateUsPopup::ThreeStar,
                                &RateUsPopup::FourStar, &RateUsPopup::FiveStar};
  for (int i = 0; i < RateUsPopup::kStars; ++i) buttons[i].OnClick(popup, kRatings[i]);
  submit.OnClick(popup, &RateUsPopup::DecideSendFeedbackOrShowNativeRateUs);
}

struct FormLooks {
  PopupFrameStyle frame;
  std::string art;
  std::string invitation;
  std::string placeholder;
};

// What the two forms have in common. Any height beyond `kFormHeight` is free, below the message box.
struct FormFrame : PopupFrame {
  // Hides PopupFrame::Add so that the shared view always goes in as the first constructor
  // argument, followed by what the particular popup needs. The constraint lets the result bind to
  // MessagePopup, which is why one submit binding serves both forms.
  template <std::derived_from<MessagePopup> Popup, typename... Args>
  void Add(Args&&... args) const {
    MessagePopup& popup = PopupFrame::Add<Popup>(form, std::forward<Args>(args)...);
    submit.OnClick(popup, &MessagePopup::SubmitMessage);
  }

  MessagePopup::View form;
  ButtonWidget submit;
};

FormFrame AddFormFrame(Node& popupRoot, std::string name, const FormLooks& looks) {
  const PopupFrame frame = AddBandFrame(popupRoot, std::move(name), looks.frame);
  Node& content = frame.content;
  // The x offset is the margin plus half of the 168 wide image, which puts the image's left edge
  // exactly on the margin.
  AddImage(content, At(Anchor::TopLeft, {kFormMargin + 84, -120}, {168, 168}), looks.art);
  AddText(content, At(Anchor::Top, {104, -120}, {744, 170}), looks.invitation, Theme::kMutedInk,
          {.size = Theme::kBodyText + 2, .align = TextAlign::Left, .wrap = true});
  TextField& message =
      AddTextField(content, "message", Across(Anchor::Top, -450, 440, kFormMargin), looks.placeholder,
                   {.characterLimit = kLongestMessage, .isMultiline = true});
  // The note and the submit button hang on the bottom anchor, while the art, invitation and
  // message box hang on the top. A taller form thus opens its extra room between the two groups.
  AddParagraph(content, Across(Anchor::Bottom, 292, 60, kFormMargin),
               "Device details and game logs are attached.", Theme::kSmallText - 4);
  return {frame,
          {message, AddHint(message.GetNode(), Centered({0, -70}))},
          AddTextButton(content, "submit", kSubmitButton, Theme::kGreen, "Send", "icon_mail")};
}

void BuildFeedbackForm(Node& popupRoot) {
  AddFormFrame(popupRoot, "RateUsMessagePopup",
               {.frame = {.title = "Your Feedback", .height = kFormHeight, .headerColor = Theme::kViolet},
                .art = "hint",
                .invitation = "Help us do better!\nWhat would you change?",
                .placeholder = "Tell us what you think..."})
      .Add<RateUsMessagePopup>();
}

void BuildSupportForm(Node& popupRoot, std::string recipient) {
  const FormFrame frame = AddFormFrame(popupRoot, "SupportMessagePopup",
                                       {.frame = {.title = "Support", .height = kFormHeight + kEmailRoom},
                                        .art = "mail",
                                        .invitation = "Have a problem or a question?\nWrite to us!",
                                        .placeholder = "How can we help?"});
  // The message box ends 670 below the top (450 plus half of 440). This box covers 698 to 818, so
  // it uses a gap of 28 and its own 120, together the 148 of kEmailRoom. Change these numbers
  // together.
  TextField& email = AddTextField(frame.content, "email", Across(Anchor::Top, -758, 120, kFormMargin),
                                  "Your email (optional)", {.characterLimit = kLongestEmail});
  frame.Add<SupportMessagePopup>(email, std::move(recipient));
}

}  // namespace

void BuildFeedbackPopups(const MainLayout& layout, std::string supportRecipient) {
  BuildRateUsPopup(layout.popupRoot);
  BuildFeedbackForm(layout.popupRoot);
  BuildSupportForm(layout.popupRoot, std::move(supportRecipient));
}

}  // namespace tandrel
