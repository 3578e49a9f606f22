#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tandrel {

class Text;

// A row of the shop that sells a product of the store. It brings itself up to date each time it is shown.
class ShopElement : public Component {
 public:
  struct Offer {
    std::string productKey;
    // Such a row is gone once its product is owned.
    bool isOneTimeProduct = false;
    Text& priceText;
  };

  explicit ShopElement(Offer offer) : offer(std::move(offer)) {}

  void OnButtonBuyClick();

 protected:
  void OnEnable() override;

 private:
  void CheckOneTimeOffer();

  Offer offer;
};

// A bundle, which stops advertising no-ads to a player who has that.
class BundleShopElement : public ShopElement {
 public:
  struct Contents {
    Node& bundleContentLayout;
    Node& bundleContentWithoutNoAdsLayout;
  };

  BundleShopElement(Offer offer, Contents contents) : ShopElement(std::move(offer)), contents(contents) {}

 protected:
  void OnEnable() override;

 private:
  void CheckNoAdsStatus();

  Contents contents;
};

// The welcome bundle, which is on offer for three days from the shop's first opening.
class TimedBundleShopElement : public BundleShopElement {
 public:
  struct Timer {
    Node& timeBox;
    Text& timeText;
  };

  TimedBundleShopElement(Offer offer, Contents contents, Timer timer)
      : BundleShopElement(std::move(offer), contents), timer(timer) {}

  // Starts the three days, or ends the offer when they are over.
  void CheckTimeLimitedOffer();

 private:
  void OnEnable() override;
  void Update() override { UpdateTimer(); }
  void UpdateTimer();

  Timer timer;
};

}  // namespace tandrel
