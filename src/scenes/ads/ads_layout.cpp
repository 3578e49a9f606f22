/*
 * Creates the ad managers and the popup that offers coins for an ad break. The popup is assembled
 * from a common frame, and its behaviour is attached to that frame last, when the contents are in
 * place.
 */
#include "scenes/ads/ads_layout.h"

#include "foundation/game_constants.h"
#include "monetisation/ads/ad_break_popup.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/ads/video_ads_impression_events_controller.h"
#include "scenes/common_managers.h"
#include "scenes/popups/popup_frames.h"

namespace tandrel {
namespace {

void BuildAdBreakPopup(Node& popupRoot) {
  // Without a close button the frame offers no way out, so closing is up to AdBreakPopup.
  const PopupFrame frame = AddBandFrame(
      popupRoot, "AdBreakPopup",
      {.title = "Ad Break", .height = 780, .headerColor = Theme::kViolet, .hasCloseButton = false});
  frame.view.background.Get<Panel>()->SetColor(Theme::kDim);

  Node& disc = AddPanel(frame.content, At(Anchor::Top, {0, -220}, {340, 340}),
                        Theme::kCream.Mixed(Theme::kGold, 0.2f), kFullyRound)
                   .GetNode();
  // The margin of 44 on each side leaves the coins 252 of the disc's 340.
  AddImage(disc, Fill(44), "coins_2");
  Node& tag =
      AddPanel(disc, At(Anchor::BottomRight, {-20, 50}, {180, 100}), Theme::kGreen, kFullyRound).GetNode();
  // Taken from the game's constant, so the label follows when the gift is changed.
  AddLightText(tag, Fill(12, 0, 12, 0), "+" + std::to_string(GameConstants::AdBreakGiftCoinAmount),
               Theme::kHeadingText);
  AddParagraph(frame.content, Across(Anchor::Top, -490, 140, Theme::kMargin),
               "Welcome back!\nA short ad, and these coins are yours.");
  frame.Add<AdBreakPopup>();
}

}  // namespace

void BuildAds(const MainLayout& layout) {
  AddManager<AdsManager>(layout.managers);
  AddManager<VideoAdsImpressionEventsController>(layout.managers);
  BuildAdBreakPopup(layout.popupRoot);
}

}  // namespace tandrel
