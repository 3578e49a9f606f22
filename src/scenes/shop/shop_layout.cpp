#include "scenes/shop/shop_layout.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/ui/layout_group.h"
#include "foundation/device_service.h"
#include "monetisation/shop/shop_element.h"
#include "monetisation/shop/shop_manager.h"
#include "monetisation/shop/shop_popup.h"
#include "monetisation/shop/shop_rules.h"
#include "monetisation/store/in_app_manager.h"
#include "scenes/common_managers.h"
#include "scenes/home/home_layout.h"
#include "scenes/level/level_layout.h"
#include "scenes/popups/popup_frames.h"
#include "scenes/rewards/coin_counter.h"
#include "scenes/shop/purchase_popups_layout.h"
#include "scenes/shop/shop_rows.h"
#include "ui/rewards/coin_area_controller.h"

namespace tandrel {
namespace {

// On a long screen. On a short one the title band is lower, and the coin counter moves up by itself.
constexpr float kTitleHeight = 270;
constexpr float kShortScreenCut = 100;
// From the band's lower edge.
constexpr float kTitleY = 85;
constexpr int kAwningStripes = 9;
constexpr float kAwningDrop = 34;
constexpr float kRowSpacing = 26;
constexpr float kListPadding = kAwningDrop + 26;

// In the order that `ChooseFirstPageRows` relies on.
constexpr std::array<RowStyle, kFirstPageRowCount> kRows{{
    {RowKind::TimedBundle, kWelcomeBundleId, "coins_3", Theme::kPink},
    {RowKind::OneTimeBundle, kSpecialBundleId, "coins_4", Theme::kSoftViolet},
    {RowKind::Bundle, "tq_bundle_7", "coins_6", Theme::kViolet},
    {RowKind::Bundle, "tq_bundle_6", "coins_6", Theme::kOrange},
    {RowKind::Bundle, "tq_bundle_5", "coins_5", Theme::kBlue},
    {RowKind::Bundle, "tq_bundle_4", "coins_4", Theme::kOrange},
    {RowKind::Bundle, "tq_bundle_3", "coins_2", Theme::kSoftBlue},
    {RowKind::NoAds, kNoAdsProductId, "no_ads"},
    {RowKind::Coins, "tq_coins_1", "coins_1"},
    {RowKind::Coins, "tq_coins_2", "coins_2"},
    {RowKind::Coins, "tq_coins_3", "coins_3"},
    {RowKind::Coins, "tq_coins_4", "coins_4"},
    {RowKind::Coins, "tq_coins_5", "coins_5"},
    {RowKind::Coins, "tq_coins_6", "coins_6"},
    {RowKind::Gifts},
}};
// The second page, as indices of those rows. The one-time offers lead in both orders.
using RowOrder = std::array<int, kFirstPageRowCount>;
constexpr RowOrder kFirstPageOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr RowOrder kAscendingOrder{0, 1, 6, 5, 4, 3, 2, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr RowOrder kDescendingOrder{0, 1, 2, 3, 4, 5, 6, 7, 13, 12, 11, 10, 9, 8, 14};

InAppProduct ProductOrBlank(const InAppManager& store, std::string_view id) {
  const InAppProduct* product = store.GetInAppProduct(id);
  return product ? *product : InAppProduct{};
}

void AddRows(Node& list, const RowOrder& order, const InAppManager& store) {
  for (const int index : order) AddShopRow(list, kRows[index], ProductOrBlank(store, kRows[index].productId));
}

ScrollView& AddOfferList(Node& page, const RowOrder& order, const InAppManager& store) {
  ScrollView& list = AddScrollList(page, Fill(), kRowSpacing, kListPadding);
  AddRows(list.Content(), order, store);
  return list;
}

// A market stall's striped awning, whose scallops hang over the page.
void AddAwning(Node& band) {
  const float width = Screen::Size().x / kAwningStripes;
  const auto addStripes = [&](float drop, Color even, Color odd) {
    for (int i = 0; i < kAwningStripes; ++i) {
      const Vec2 bottom{width * (static_cast<float>(i) + 0.5f), -drop};
      AddPanel(band, At(Anchor::BottomLeft, bottom, {width + 1, 2 * kTitleHeight}).WithPivot(Anchor::Bottom),
               i % 2 == 0 ? even : odd, kFullyRound);
    }
  };
  const Color lip = Theme::kBlue.Shaded(0.8f);
  AddPanel(band, Fill(), lip);
  addStripes(kAwningDrop, lip, lip);
  addStripes(kAwningDrop - Theme::kLip, Theme::kBlue, Theme::kBlue.Mixed(Theme::kSoftBlue, 0.45f));
}

// On a dark pill, because the coins burst out right behind it.
RewardBadge AddCoinLabel(Node& parent) {
  Node& pill = AddPanel(parent, Centered({0, 0}, {290, 96}), Theme::kInk, kFullyRound).GetNode();
  return {pill, pill.Add<CanvasGroup>(),
          AddText(pill, Fill(24, 0, 24, 0), "", Theme::kGold, Theme::kHeadingText + 4)};
}

ShopPopup& BuildShopPopup(Node& popupRoot, const InAppManager& store) {
  const BasePopup::View base = AddPopupShell(popupRoot, "ShopPopup", Fill());
  Node& root = base.canvasGroup.GetNode();
  root.SetActive(false);
  Node& panel = base.popup;
  AddPageBackground(panel);
  const float titleHeight = kTitleHeight - (DeviceService::IsLongDevice() ? 0 : kShortScreenCut);

  Node& firstPage = panel.AddChild("FirstPage", Fill(0, titleHeight, 0, 0));
  firstPage.Add<StackLayout>(
      StackSettings{.spacing = kRowSpacing + 6, .padding = {.top = kListPadding}, .alignment = Anchor::Top});
  Node& rows = firstPage.AddChild("Rows", Across(Anchor::Top, 0, 0));
  rows.Add<StackLayout>(StackSettings{.spacing = kRowSpacing, .fitsContent = true});
  AddRows(rows, kFirstPageOrder, store);
  const auto moreOffers = AddTextButton(firstPage, "more-offers", Centered({0, 0}, {540, 132}),
                                        Theme::kOrange, "More Offers", "icon_chevron_down");

  Node& secondPage = panel.AddChild("SecondPage", Fill(0, titleHeight, 0, 0));
  secondPage.SetActive(false);
  ScrollView& descending = AddOfferList(secondPage, kDescendingOrder, store);
  ScrollView& ascending = AddOfferList(secondPage, kAscendingOrder, store);

  Node& band = panel.AddChild("TitleArea", Across(Anchor::Top, 0, titleHeight).WithPivot(Anchor::Top));
  AddAwning(band);
  AddLightText(band, At(Anchor::Bottom, {0, kTitleY}, {360, 120}), "Shop", Theme::kTitleText + 12);
  const ButtonWidget close = AddCloseButton(band, Anchor::BottomRight, {-92, kTitleY});
  CoinAreaController& coins = AddTemporaryCoinCounter(band);
  const Vec2 counterSize = coins.GetNode().Size();
  coins.GetNode().SetPlacement(
      At(Anchor::TopLeft, {40 + counterSize.x / 2, kTitleY - kTitleHeight}, counterSize));

  auto& popup = root.Add<ShopPopup>(base, ShopPopup::View{.coinArea = coins,
                                                          .shopFirstPage = firstPage,
                                                          .firstPageList = rows,
                                                          .shopSecondPage = secondPage,
                                                          .descendingScrollRect = descending,
                                                          .ascendingScrollRect = ascending,
                                                          .floatingText = AddCoinLabel});
  close.OnClick(popup, &ShopPopup::OnClickCloseButton);
  moreOffers.OnClick(popup, &ShopPopup::OnMoreOfferButtonClick);
  return popup;
}

}  // namespace

void BuildShop(const MainLayout& layout, const HomeLayout& home, const LevelScreenLayout& level) {
  auto& store = AddManager<InAppManager>(layout.managers, LoadInAppProducts());
  BuildWelcomeOfferPopup(layout.popupRoot, ProductOrBlank(store, kWelcomeBundleId));
  ShopPopup& popup = BuildShopPopup(layout.popupRoot, store);
  BuildPurchasePopups(layout.popupRoot);
  auto& shop = AddManager<ShopManager>(
      layout.managers,
      ShopManager::View{.shopPopup = popup,
                        .timeLimitedBundles = popup.GetNode().GetAll<TimedBundleShopElement>()});

  home.shop.OnClick(shop, &ShopManager::OpenShop);
  home.noAds.OnClick(store, &InAppManager::OnNoAdsButtonClicked);
  level.noAds.OnClick(store, &InAppManager::OnNoAdsButtonClicked);
}

}  // namespace tandrel
