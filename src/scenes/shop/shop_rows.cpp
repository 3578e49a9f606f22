/*
 * Builds the rows of the shop's list: bundles, plain rows for coins or no-ads, and a pair of gift
 * cards. AddShopRow picks the builder by the row's kind. A builder makes a place of fixed height
 * with the row inside, draws the row, then adds the element with the behaviour and points the
 * button's click at it. That order is needed because the element is given the labels and nodes it
 * works with when it is made.
 */
#include "scenes/shop/shop_rows.h"

#include "monetisation/shop/gift_shop_element.h"
#include "monetisation/shop/shop_element.h"
#include "monetisation/store/in_app_product.h"

namespace tandrel {
namespace {

constexpr float kRowWidth = 1000;
constexpr float kBundleHeight = 364;
constexpr float kBundleFooter = 144;
constexpr float kPlainHeight = 172;
constexpr float kGiftHeight = 244;
constexpr float kGiftGap = 24;
constexpr Vec2 kBuySize{284, 112};
// From the row's right edge to the button's middle: -284 / 2 - 26 = -168, which leaves a gap of 26
// beside the button.
constexpr float kBuyX = -kBuySize.x / 2 - 26;

// Used both for the number on the card and for the element's coinAmount, so the two agree.
constexpr int kFreeCoins = 100;
constexpr int kRewardedCoins = 50;

// One of the things that a bundle holds besides its coins.
struct BundleContents {
  const char* art;
  std::string caption;
};

TextStyle LeftAligned(float size) {
  return {.size = size, .align = TextAlign::Left};
}

// The pivot moves to the left edge, so `left` is where the box begins and not where its middle
// lies.
Placement FromLeft(float left, float y, Vec2 size) {
  return At(Anchor::Left, {left, y}, size).WithPivot(Anchor::Left);
}

std::string CoinsOf(const InAppProduct& product) {
  return std::to_string(product.AmountOf(ConsumableItemType::coin));
}

// Gives the row, which is the only child of its place.
Node& AddPlace(Node& list, std::string name, float height) {
  return list.AddChild(std::move(name), Centered({0, 0}, {kRowWidth, height})).AddChild("row", Fill());
}

// The label starts empty. The caller passes it on to the ShopElement as part of the offer.
TextButtonWidget AddBuyButton(Node& row, const RowStyle& style, Vec2 anchor, float y) {
  const TextButtonWidget buy = AddTextButton(row, std::string("buy-") + style.productId,
                                             At(anchor, {kBuyX, y}, kBuySize), Theme::kGreen, "");
  buy.label.SetFontSize(Theme::kBodyText + 6);
  return buy;
}

// Covers 522 to 330 from the row's right edge, and the buy button starts at 310. The clock is
// larger than the box and hangs out by 28 on the left. It ends at 44 inside the box, so the text
// begins at 48.
TimedBundleShopElement::Timer AddTimeBox(Node& row) {
  Node& box = AddPanel(row, At(Anchor::BottomRight, {-426, kBundleFooter / 2 + 6}, {192, 64}),
                       Theme::kInk.WithAlpha(0.3f), kFullyRound)
                  .GetNode();
  AddImage(box, At(Anchor::Left, {8, 4}, {72, 72}), "clock");
  return {box, AddText(box, Fill(48, 0, 14, 0), "", kWhite, Theme::kSmallText - 2)};
}

void AddBundleRow(Node& list, const RowStyle& style, const InAppProduct& product) {
  const bool isTimed = style.kind == RowKind::TimedBundle;
  Node& row = AddPlace(list, style.productId, kBundleHeight);
  AddCard(row, Fill(), style.color, Theme::kRadius + 8);
  // Leaves the footer free below: the window is 364 - 16 - 144 = 204 high and 1000 - 32 = 968
  // wide.
  Node& window = AddPanel(row, Fill(16, 16, 16, kBundleFooter), kWhite, Theme::kRadius - 4).GetNode();
  AddImage(window, At(Anchor::Left, {122, 0}, {260, 230}), "glow", Theme::kGold.WithAlpha(0.55f));
  AddImage(window, At(Anchor::Left, {122, 2}, {190, 190}), style.art);
  AddText(window, FromLeft(232, 0, {250, 100}), CoinsOf(product), Theme::kInk,
          LeftAligned(Theme::kTitleText - 8));
  AddPanel(window, At(Anchor::Left, {496, 0}, {5, 140}), Theme::kLilac, kFullyRound);

  const Placement extras = Fill(508, 0, 20, 0);
  // Both versions lie on the same spot and would be drawn over each other if active together. The
  // element gets both. For a product that doesn't remove ads they come out alike.
  const BundleShopElement::Contents contents{window.AddChild("contents", extras),
                                             window.AddChild("contentsWithoutNoAds", extras)};
  AddBundleExtras(contents.bundleContentLayout, product, product.RemovesAds());
  AddBundleExtras(contents.bundleContentWithoutNoAdsLayout, product, false);

  const float footerY = kBundleFooter / 2 + 6;
  // The name gives way to the time box: from 40 it may run to 430 in a timed row, where the clock
  // begins at 450. Otherwise it may run to 660, short of the button at 690.
  Text& name =
      AddText(row, At(Anchor::BottomLeft, {40, footerY}, {isTimed ? 390 : 620, 80}).WithPivot(Anchor::Left),
              product.definition, kWhite, LeftAligned(Theme::kBodyText + 6));
  name.SetShadow(style.color.Shaded(0.66f).WithAlpha(0.7f), {0, -4});
  const TextButtonWidget buy = AddBuyButton(row, style, Anchor::BottomRight, footerY);

  // The flag is true for a timed or one-time bundle, as it is for the no-ads row, and false for
  // Bundle and Coins.
  const ShopElement::Offer offer{style.productId, style.kind != RowKind::Bundle, buy.label};
  Node& place = *row.Parent();
  // The time box is made inside the timed branch, so the other bundles have none. The element sits
  // on the place, not on the row.
  ShopElement& element = isTimed ? place.Add<TimedBundleShopElement>(offer, contents, AddTimeBox(row))
                                 : place.Add<BundleShopElement>(offer, contents);
  buy.OnClick(element, &ShopElement::OnButtonBuyClick);
}

void AddPlainRow(Node& list, const RowStyle& style, const InAppProduct& product) {
  const bool isNoAds = style.kind == RowKind::NoAds;
  // Half the lip upwards, so that the contents are centred on the card's face above its lip.
  const float middle = Theme::kLip / 2;
  Node& row = AddPlace(list, style.productId, kPlainHeight);
  AddCard(row, Fill());
  AddImage(row, At(Anchor::Left, {138, middle}, Vec2{isNoAds ? 128.0f : 150.0f}), style.art);
  // The no-ads name moves up by 24 to make room for the second line, 38 below the middle. Coins
  // have no second line and stay centred.
  AddText(row, FromLeft(248, middle + (isNoAds ? 24 : 0), {420, 90}),
          isNoAds ? product.definition : CoinsOf(product), Theme::kInk, LeftAligned(Theme::kHeadingText + 4));
  if (isNoAds) {
    AddText(row, FromLeft(250, middle - 38, {420, 44}), "No banners, no ad breaks", Theme::kMutedInk,
            LeftAligned(Theme::kTinyText + 2));
  }

  const TextButtonWidget buy = AddBuyButton(row, style, Anchor::Right, middle);
  auto& element = row.Parent()->Add<ShopElement>(ShopElement::Offer{style.productId, isNoAds, buy.label});
  buy.OnClick(element, &ShopElement::OnButtonBuyClick);
}

struct GiftCardLooks {
  const char* buttonName;
  const char* art;
  const char* buttonIcon;
  int coins;
};

struct GiftCard {
  Node& node;
  ButtonWidget claim;
  GiftShopElement::View view;
};

// `side` is anchor and pivot in one, so the card lies flush with that edge of the row. At (1000 -
// 24) / 2 = 488 wide, the left card ends at 488 and the right one starts at 512.
GiftCard AddGiftCard(Node& row, Vec2 side, const GiftCardLooks& looks) {
  const Vec2 size{(kRowWidth - kGiftGap) / 2, kGiftHeight};
  Node& card = AddCard(row, At(side, {0, 0}, size).WithPivot(side)).GetNode();
  Node& disc = AddPanel(card, At(Anchor::Left, {106, 6}, {172, 172}),
                        Theme::kCream.Mixed(Theme::kGold, 0.16f), kFullyRound)
                   .GetNode();
  AddImage(disc, Fill(18), looks.art);
  AddImage(card, At(Anchor::TopRight, {-222, -62}, {64, 64}), "coin");
  AddText(card, At(Anchor::TopRight, {-104, -62}, {150, 80}), std::to_string(looks.coins), Theme::kInk,
          LeftAligned(Theme::kHeadingText));

  // The button and the "Next in" panel share this slot. The panel is added later and so lies in
  // front. The view hands both to the element.
  const Placement slot = At(Anchor::BottomRight, {-150, 86}, {256, 108});
  const TextButtonWidget claim =
      AddTextButton(card, looks.buttonName, slot, Theme::kBlue, "Free", looks.buttonIcon);
  Node& nextIn = AddPanel(card, slot, Theme::kLilac.WithAlpha(0.7f), Theme::kSmallRadius + 8).GetNode();
  AddText(nextIn, Fill(16, 8, 16, 62), "Next in", Theme::kMutedInk, Theme::kTinyText);
  Text& timer = AddText(nextIn, Fill(16, 44, 16, 10), "", Theme::kInk, Theme::kBodyText - 2);
  return {card,
          claim,
          {.claimButton = claim.node, .nextIn = nextIn, .timerText = timer, .coinAmount = looks.coins}};
}

// The elements go on the cards and not on the place, since this row holds two of them, each with
// its own button and timer.
void AddGiftRow(Node& list) {
  Node& row = AddPlace(list, "gifts", kGiftHeight);
  const GiftCard free = AddGiftCard(row, Anchor::Left, {"free-gift", "gift", "", kFreeCoins});
  free.claim.OnClick(free.node.Add<FreeShopElement>(free.view), &GiftShopElement::OnButtonClick);

  const GiftCard rewarded =
      AddGiftCard(row, Anchor::Right, {"watch-ad", "video", "icon_play", kRewardedCoins});
  Panel& badge =
      AddPanel(rewarded.claim.face, At(Anchor::TopRight, {-12, -4}, {66, 56}), Theme::kRed, kFullyRound);
  Text& claimsLeft = AddText(badge.GetNode(), Fill(6, 0, 6, 0), "", kWhite, Theme::kSmallText - 2);
  rewarded.claim.OnClick(rewarded.node.Add<RewardedShopElement>(rewarded.view, claimsLeft),
                         &GiftShopElement::OnButtonClick);
}

}  // namespace

// There is no default case: a new RowKind without a case here would add nothing to the list. Gifts
// use neither the style nor the product.
void AddShopRow(Node& list, const RowStyle& style, const InAppProduct& product) {
  switch (style.kind) {
    case RowKind::TimedBundle:
    case RowKind::OneTimeBundle:
    case RowKind::Bundle:
      return AddBundleRow(list, style, product);
    case RowKind::NoAds:
    case RowKind::Coins:
      return AddPlainRow(list, style, product);
    case RowKind::Gifts:
      return AddGiftRow(list);
  }
}

// Reads the parent's size once, so the parent must have its final size before the call.
void AddBundleExtras(Node& parent, const InAppProduct& product, bool showsNoAds) {
  std::vector<BundleContents> extras;
  for (const auto& [type, art] :
       {std::pair{ConsumableItemType::hint, "hint"}, {ConsumableItemType::shuffle, "shuffle_booster"}}) {
    if (const int amount = product.AmountOf(type)) extras.push_back({art, "x" + std::to_string(amount)});
  }
  if (showsNoAds) extras.push_back({"no_ads", "No Ads"});

  const float height = parent.Height();
  // Three extras in a width of 440 get columns of 146.7, with their middles at 73.3, 220 and
  // 366.7. Counting at least 1 avoids a division by zero when there are no extras.
  const float width = parent.Width() / static_cast<float>(std::max<std::size_t>(extras.size(), 1));
  float x = width / 2;
  for (const auto& [art, caption] : extras) {
    // Sizes go by the height: at 204 the picture is 106 square and the caption 53 high, with about
    // 4 between them.
    AddImage(parent, At(Anchor::Left, {x, height * 0.13f}, Vec2{height * 0.52f}), art);
    AddText(parent, At(Anchor::Left, {x, height * -0.28f}, {width - 8, height * 0.26f}), caption, Theme::kInk,
            height * 0.19f);
    x += width;
  }
}

}  // namespace tandrel
