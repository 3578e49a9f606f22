#pragma once

#include <array>

#include "liveops/star_hunt/star_hunt_ops_ui.h"
#include "scenes/widgets.h"

// What the Star Hunt's card, page and how-to have in common.
namespace tandrel {

struct GiftLooks {
  const char* art;
  const char* caption;
};

// In the order of `StarHuntRewards`.
inline constexpr std::array<GiftLooks, 4> kGiftLooks{{{"coin", "Coins"},
                                                      {"hint", "Hint booster"},
                                                      {"shuffle_booster", "Shuffle booster"},
                                                      {"star_doubler", "Double stars"}}};

GiftBoxSprites GiftBoxes();

struct StepBarWidget : StarHuntStepBar {
  // The star at its left end.
  Node& badge;
};

// The placement is the track's; the star and the gift sit on its ends and scale with its height.
StepBarWidget AddStepBar(Node& parent, const Placement& placement);

// A stopwatch and a text on a dark pill.
Text& AddCountDown(Node& parent, const Placement& placement);

// A star with a glow and a few glints around it.
void AddShiningStar(Node& parent, const Placement& placement);

}  // namespace tandrel
