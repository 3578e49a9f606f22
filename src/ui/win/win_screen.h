#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/object_pool.h"
#include "ui/base_screen.h"
#include "ui/win/gift_progress.h"

namespace tandrel {

class GiftBoxAnimator;
class GiftUIElement;
class Slider;
class Text;
class TextWithAnimationCurveController;

// Celebrates a won level, moves the gift bar on and grants the gift at the end of a stretch. It shows itself
// when its node is activated.
class WinScreen : public BaseScreen {
 public:
  struct View {
    TextWithAnimationCurveController& completedText;
    GiftBoxAnimator& giftBox;
    Node& progressBox;
    Slider& progressBar;
    Text& countText;
    Node& giftHolder;
    Prefab<GiftUIElement> giftPrefab;
    Sprite hintGiftIcon;
    Sprite shuffleGiftIcon;
    // Each plays when it is activated. The last two are sparkles that hang from the top edge.
    std::array<Ref<Node>, 5> fxList;

    Node& nextLevelButton;
    Node& continueButton;
    Node& rewardedGetStarButton;
    Text& rewardedGetStarText;
    Node& homeButton;
    Text& homeText;
    Node& getStarButton;
    Text& getStarButtonText;
  };

  WinScreen(CanvasGroup& canvasGroup, View view) : BaseScreen(canvasGroup), view(std::move(view)) {}

  // The game can be closed between a win and this screen. The first is stored together with the win, and
  // lets the second grant that win's gift at the next start.
  static void ExpectWin(int completedLevel);
  static void GiveMissedGift();

  Task<> ShowScreen() override;
  Task<> HideScreen() override;

  void OnHomeButtonClicked();
  void OnContinueButtonClicked();
  void OnStarRewardedButtonClicked();
  // Shows the gift that has been granted.
  void GiveGiftAnimation();

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnStarHuntRewardedWatched();
  void PreCalculations();
  void EnterTitle();
  Task<> PlayEffects();
  Task<> Sparkle();
  Node& FirstButton() const;
  void FillBar();
  void HideControls();

  View view;
  std::vector<RewardProgress> rewardsList;
  // None without a gift table; the bar and the box then stay away.
  std::optional<GiftProgress> gift;
  // As it was when the screen appeared.
  bool isStarHuntEventLive = false;
};

}  // namespace tandrel
