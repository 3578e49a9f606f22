#pragma once

#include <optional>
#include <vector>

#include "puzzle/level/level_hold.h"
#include "ui/base_popup.h"
#include "ui/rewards/ui_animation_manager.h"

namespace tandrel {

class ScrollView;

// The shop. Its node is active exactly while it is open. It covers the whole screen, and leaves the level and
// any popup beneath it as it found them.
class ShopPopup : public BasePopup {
 public:
  // Each child of a list is a row's place, whose only child is the row that slides into it.
  struct View {
    CoinAreaController& coinArea;
    Node& shopFirstPage;
    Node& firstPageList;
    Node& shopSecondPage;
    ScrollView& descendingScrollRect;
    ScrollView& ascendingScrollRect;
    // The "+N" of a purchase.
    UIAnimationManager::BadgePrefab floatingText;
  };

  ShopPopup(BasePopup::View base, View view) : BasePopup(base), view(std::move(view)) {}

  Task<> ShowPopup() override;
  Task<> HidePopup() override;
  void OnClickCloseButton() override;
  void OnMoreOfferButtonClick();

  void SetCoinText(int coinAmount);
  // Shows the rows at these indices, and no others.
  void SetFirstPageRows(const std::vector<int>& rows);

  // Shows what a purchase has already added to the stored totals. It plays while the shop is closed, and
  // blocks input meanwhile.
  Task<> ClaimBundleAnimation(int addedCoin, int hintCount, int shuffleCount);

  bool isSecondPageDescending = false;

 private:
  void OnEnable() override;

  View view;
  std::optional<LevelHold> hold;
  Ref<CoinAreaController> coinAreaBeneath;
};

}  // namespace tandrel
