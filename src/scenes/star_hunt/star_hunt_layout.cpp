/*
 * Puts the Star Hunt on the home screen: a card with a live and a locked face, a prime time banner
 * behind the play button, and the star flight with its dimmed backdrop. BuildStarHunt makes the
 * nodes, hands them to StarHuntOpsUI and StarFlight as views, and then builds the two popups. The
 * home layout must exist by then, with the play button in its tab, since the nodes are added to
 * it. Faces, banner and backdrop start inactive and wait for those managers.
 */
#include "scenes/star_hunt/star_hunt_layout.h"

#include "foundation/device_service.h"
#include "liveops/star_hunt/star_flight.h"
#include "scenes/common_managers.h"
#include "scenes/star_hunt/how_to_layout.h"
#include "scenes/star_hunt/ladder_layout.h"
#include "scenes/star_hunt/star_hunt_widgets.h"

namespace tandrel {
namespace {

constexpr Color kRestingCard = Theme::kSoftViolet.Mixed(Theme::kFaintInk, 0.55f);
constexpr float kTitleSize = 50;
const Placement kCardButton = At(Anchor::Bottom, {0, 80}, {280, 92});

// Both faces fill the same slot, so they start hidden and StarHuntOpsUI gets the two of them to
// switch.
Node& AddCardFace(Node& slot, Color color) {
  Node& face = AddCard(slot, Fill(), color, Theme::kRadius).GetNode();
  AddLightText(face, Across(Anchor::Top, -58, 70, 24), "Star Hunt", kTitleSize);
  face.SetActive(false);
  return face;
}

struct LockedFace {
  Node& node;
  Text& level;
};

// For while the hunt waits for the player's level: a pale star with a lock on it, and the level beneath.
LockedFace AddLockedFace(Node& slot) {
  Node& face = AddCardFace(slot, kRestingCard);
  AddImage(face, At(Anchor::Top, {0, -200}, {220, 220}), "star_white", kWhite.WithAlpha(0.4f));
  // Added after the star to lie on it.
  AddImage(face, At(Anchor::Top, {0, -206}, {128, 128}), "lock");
  Node& pill = AddPanel(face, At(Anchor::Bottom, {0, 80}, {320, 80}), Theme::kShadow, kFullyRound).GetNode();
  return {face, AddText(pill, Fill(24, 0, 24, 0), "", kWhite, Theme::kBodyText)};
}

struct PrimeBanner {
  Node& holder;
  Node& star;
  Text& countDown;
};

// Both hang from their pivot, which comes to rest on the play button's lower edge. The banner goes on above
// it, so that no gap shows when it overshoots. They wait behind the button.
PrimeBanner AddPrimeBanner(Node& playButton) {
  Node& tab = *playButton.Parent();
  Node& holder = tab.AddChild("PrimeTime", At(Anchor::Bottom, {0, 0}));
  // On a short screen the play button is lower, and the tab bar close below.
  const float lift = DeviceService::IsLongDevice() ? 0 : 14;
  Node& card = AddCard(holder, Centered({0, lift - 4}, {480, 164}), Theme::kViolet, Theme::kRadius).GetNode();
  // Without lift the card's middle is 4 below the pivot and its foot 86 below. The countdown,
  // centred 47 above the foot and 64 high, then lies between 71 and 7 below the pivot, clear of
  // the button's lower edge.
  Text& countDown = AddLightText(card, At(Anchor::Bottom, {40, 47}, {280, 64}), "", kTitleSize);
  // A sibling of the holder and not its child, so that it can move on its own. It stands to the
  // left of the countdown.
  Node& star = tab.AddChild("PrimeTimeStar", At(Anchor::Bottom, {-150, 0}));
  AddImage(star, Centered({0, lift - 12}, {112, 112}), "star_doubler");
  holder.SetActive(false);
  star.SetActive(false);
  // The button's index is read anew for each node. With the button at 3, the banner takes 3 and
  // pushes the button to 4, then the star takes 4. From back to front that gives banner, star,
  // button. An index read once beforehand would put the star behind the banner.
  for (Node* node : {&holder, &star}) node->SetSiblingIndex(playButton.SiblingIndex());
  return {holder, star, countDown};
}

StarFlight::BigStar AddBigStar(Node& parent) {
  Node& node = parent.AddChild("BigStar", Centered({0, 0}, {400, 400}));
  // Negative margins let the rays reach 380 past the star on each side: 400 + 2 * 380 = 1160.
  Node& shine = AddSunburst(node, Fill(-380), 0.4f);
  ParticleSettings sparkles = SparkleBurst();
  sparkles.playsOnEnable = true;
  sparkles.speed = {1400, 2400};
  // Switched off before the sparkles are added, because those play when enabled. They wait until
  // the shine is switched on.
  shine.SetActive(false);
  shine.AddChild("Sparkles").Add<ParticleEffect>(sparkles);
  AddShiningStar(node, Fill());
  Node& tag = AddPanel(node, At(Anchor::Bottom, {0, -50}, {230, 130}), Theme::kViolet, kFullyRound).GetNode();
  return {node, shine, AddLightText(tag, Fill(24, 0, 24, 0), "", Theme::kHeroText - 12)};
}

ParticleEffect& AddFlyingStars(Node& parent) {
  return parent.AddChild("FlyingStars")
      .Add<ParticleEffect>(ParticleSettings{.sprites = {Sprite::Art("star")},
                                            .area = {100, 100},
                                            .lifetime = {0.75f, 1.05f},
                                            .size = {140, 170},
                                            .speed = {700, 1400},
                                            .spin = {-200, 200},
                                            .drag = 4,
                                            .sizeOverLife = {{{0, 1.4f}, {0.3f, 1}, {1, 0.6f}}}});
}

void AddStarFlight(const MainLayout& layout, Node& badge) {
  // Both inactive and at zero opacity, so it must be switched on and faded in before the dimming
  // shows.
  Node& backdrop = AddPanel(layout.priorityCanvas, Fill(), Theme::kDim).GetNode();
  backdrop.SetActive(false);
  AddManager<StarFlight>(
      layout.managers,
      StarFlight::View{
          .star = AddBigStar,
          .starParticlePrefab = AddFlyingStars,
          .starBG = backdrop.Add<CanvasGroup>(0.0f),
          .starHuntBadge = badge,
          .starClaimAnimation = badge.AddChild("Sparkles").Add<ParticleEffect>(SparkleBurst()),
      });
}

}  // namespace

// Nothing checks the order here: a sprite put in the middle would shift those after it by one.
LiveOpsManager::StarSprites StarTileSprites() {
  // The order is the one in which the manager looks them up.
  return {
      Sprite::Art("star_tile_blue"),    Sprite::Art("star_tile_selection"), Sprite::Art("star_tile_brown"),
      Sprite::Art("star_tile_green"),   Sprite::Art("star_tile_orange"),    Sprite::Art("star_tile_pink"),
      Sprite::Art("star_tile_purple"),  Sprite::Art("star_tile_red"),       Sprite::Art("star_tile_sky_blue"),
      Sprite::Art("star_tile_default"), Sprite::Art("star_tile_yellow")};
}

void BuildStarHunt(const MainLayout& layout, const HomeLayout& home) {
  const LockedFace locked = AddLockedFace(home.starHuntCard);
  Node& live = AddCardFace(home.starHuntCard, Theme::kSoftViolet);
  Text& countDown = AddCountDown(live, At(Anchor::Top, {0, -124}, {250, 50}));
  Text& total = AddLightText(live, At(Anchor::Top, {0, -286}, {244, 44}), "", Theme::kTinyText + 2);
  const TextButtonWidget go = AddTextButton(live, "star-hunt", kCardButton, Theme::kGreen, "Go");
  const StepBarWidget step = AddStepBar(live, At(Anchor::Top, {0, -212}, {324, 56}));
  const PrimeBanner banner = AddPrimeBanner(home.playButton);

  // Size and pictures come from kGiftLooks, which the ladder uses too, so the card and the page
  // show the same art for a gift.
  std::array<Sprite, kGiftLooks.size()> giftIcons;
  for (std::size_t i = 0; i < giftIcons.size(); ++i) giftIcons[i] = Sprite::Art(kGiftLooks[i].art);
  auto& card = AddManager<StarHuntOpsUI>(layout.managers, StarHuntOpsUI::View{
                                                              .liveHolder = live,
                                                              .lockedHolder = locked.node,
                                                              .lockedLevelText = locked.level,
                                                              .countDownText = countDown,
                                                              .totalProgressText = total,
                                                              .step = step,
                                                              .giftIcons = giftIcons,
                                                              .giftBoxes = GiftBoxes(),
                                                              .primeTimeHolder = banner.holder,
                                                              .primeTimeStar = banner.star,
                                                              .primeTimeCountDownText = banner.countDown,
                                                          });
  go.OnClick(card, &StarHuntOpsUI::OnGoButtonClicked);

  // Needs the badge of the card's step bar, so the card has to be built first. The claim sparkles
  // become a child of that badge.
  AddStarFlight(layout, step.badge);
  BuildStarHuntLadder(layout.popupRoot);
  BuildStarHuntHowTo(layout.popupRoot);
}

}  // namespace tandrel
