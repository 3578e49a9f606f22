#pragma once

#include "engine/scene/node.h"

namespace tandrel {

class ParticleEffect;
class Text;

// A coin counter. It shows the stored total and follows it while it is active.
class CoinAreaController : public Component {
 public:
  struct View {
    Text& coinText;
    // Flying coins aim at it.
    Node& coinImage;
    // Plays while coins are landing.
    ParticleEffect& addedCoinParticle;
  };

  // A counter that is a shop button keeps its place; any other moves up on a short screen.
  CoinAreaController(View view, bool isShopButton) : view(view), isShopButton(isShopButton) {}

  void SetCoinText();
  // For counting up: shows a number in place of the stored total, until that next changes.
  void ShowCoins(int coins);
  int ShownCoins() const { return shownCoins; }
  // For a flying coin that has arrived: it clinks and sparkles, and counts up by `coins`, but never past the
  // stored total.
  void CountLandedCoins(int coins);

  Node& GetCoinImage() const { return view.coinImage; }
  ParticleEffect& GetAddedCoinAnimation() const { return view.addedCoinParticle; }
  bool IsInitialized() const { return isInitialized; }

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  View view;
  bool isShopButton;
  bool isInitialized = false;
  int shownCoins = 0;
};

}  // namespace tandrel
