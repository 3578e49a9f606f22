#include "scenes/shop/purchase_popups_layout.h"

#include "foundation/effects/rotator.h"
#include "monetisation/store/in_app_product.h"
#include "monetisation/store/purchase_popups.h"
#include "scenes/popups/popup_frames.h"
#include "scenes/shop/shop_rows.h"

namespace tandrel {
namespace {

const Placement kPicture = At(Anchor::Top, {0, -220}, {340, 340});
const Placement kDescription = At(Anchor::Top, {0, -484}, {920, 130});

void BuildRetryPopup(Node& popupRoot) {
  const PopupFrame frame =
      AddSheetFrame(popupRoot, "InAppCanceledPopup", {.title = "Purchase Failed", .height = 1040});
  AddMedallion(frame.content, kPicture, "no_ads", Theme::kRed);
  AddParagraph(frame.content, kDescription,
               "The purchase did not go through.\nTry again to play without ads.");
  const auto retry = AddTextButton(frame.content, "retry", At(Anchor::Bottom, {0, 176}, {620, 208}),
                                   Theme::kGreen, "Remove Ads");
  retry.label.SetFontSize(Theme::kButtonText);
  retry.OnClick(frame.Add<InAppCanceledPopup>(retry.label), &InAppCanceledPopup::OnClickNoAdsButton);
}

void BuildSuccessPopup(Node& popupRoot) {
  const PopupFrame frame =
      AddSheetFrame(popupRoot, "InAppSuccesfulPopup",
                    {.title = "Thank You!", .height = 1000, .headerColor = Theme::kGreen});
  Node& picture = AddMedallion(frame.content, kPicture, "no_ads", Theme::kGreen);
  AddImage(picture, At(Anchor::BottomRight, {-40, 86}, {140, 140}), "check_badge");
  AddParagraph(frame.content, kDescription, "Banners and ad breaks are gone for good.\nEnjoy the game!");
  const auto done = AddTextButton(frame.content, "continue", At(Anchor::Bottom, {0, 160}, {560, 168}),
                                  Theme::kGreen, "Continue");
  done.OnClick(frame.Add<InAppSuccesfulPopup>(), &BasePopup::OnClickCloseButton);
}

void BuildLoadingPopup(Node& popupRoot) {
  const BasePopup::View view =
      AddPopupShell(popupRoot, "LoadingPopup", Centered({0, 160}, {200, 200}), Theme::kDim);
  AddImage(view.popup, Fill(), "icon_spinner").GetNode().Add<Rotator>(-45.0f, 0.1s);
  Node& root = view.canvasGroup.GetNode();
  root.SetActive(false);
  root.Add<LoadingPopup>(view);
}

}  // namespace

void BuildWelcomeOfferPopup(Node& popupRoot, const InAppProduct& product) {
  const PopupFrame frame =
      AddCenterFrame(popupRoot, "WelcomeOfferPopup",
                     {.title = "Welcome Offer", .height = 1340, .headerColor = Theme::kPink});
  Node& stage = frame.content.AddChild("stage", Across(Anchor::Top, 0, 580).WithPivot(Anchor::Top));
  stage.Add<Mask>();
  AddGradient(stage, Fill(), Theme::kCelebration);
  AddSunburst(stage, Centered({0, 50}, {1500, 1500}), 0.2f);
  AddImage(stage, Centered({0, 50}, {720, 720}), "glow", kWhite.WithAlpha(0.6f));
  AddImage(stage, Centered({0, 66}, {400, 400}), "coins_6");
  for (const auto& [position, size] :
       {std::pair{Vec2{-300, 170}, 70.0f}, {{320, 110}, 90.0f}, {{-350, -40}, 46.0f}, {{270, -70}, 50.0f}}) {
    AddImage(stage, Centered(position, Vec2{size}), "sparkle", Theme::kGold.Mixed(kWhite, 0.4f));
  }
  AddLightText(stage, Across(Anchor::Bottom, 84, 120, Theme::kMargin),
               std::to_string(product.AmountOf(ConsumableItemType::coin)) + " Coins", Theme::kTitleText + 12);

  Node& card = AddCard(frame.content, Across(Anchor::Top, -760, 280, Theme::kMargin)).GetNode();
  AddBundleExtras(card.AddChild("contents", Fill(20, 4, 20, Theme::kLip)), product, product.RemovesAds());
  const auto buy =
      AddTextButton(frame.content, "buy", At(Anchor::Bottom, {0, 146}, {600, 176}), Theme::kGreen, "");
  buy.OnClick(frame.Add<WelcomeOfferPopup>(buy.label, product.id), &WelcomeOfferPopup::OnButtonBuyClick);
}

void BuildPurchasePopups(Node& popupRoot) {
  BuildRetryPopup(popupRoot);
  BuildSuccessPopup(popupRoot);
  BuildLoadingPopup(popupRoot);
}

}  // namespace tandrel
