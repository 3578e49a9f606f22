#pragma once

#include "scenes/widgets.h"

namespace tandrel {

struct InAppProduct;

enum class RowKind { TimedBundle, OneTimeBundle, Bundle, NoAds, Coins, Gifts };

struct RowStyle {
  RowKind kind;
  const char* productId = "";
  const char* art = "";
  Color color = kWhite;
};

// Adds a place to the list, and in it the row with its behaviour. The row shows what `product` holds.
void AddShopRow(Node& list, const RowStyle& style, const InAppProduct& product);

// Spreads a bundle's boosters, and its no-ads if it is to be shown, over the parent.
void AddBundleExtras(Node& parent, const InAppProduct& product, bool showsNoAds);

}  // namespace tandrel
