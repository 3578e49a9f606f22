/*
 * Builds the loading screen: a gradient, rays, streaks and the logo around one centre, a spinner
 * with its caption at the bottom, and a curtain over it all. Children added later are drawn above
 * earlier ones, so the order of the calls is the order of the layers. LogoEntry receives the logo,
 * rays, indicator and curtain and animates them, while each streak runs by its own tween.
 */
#include "scenes/loading/loading_view.h"

#include <array>

#include "foundation/effects/particle_tween.h"
#include "foundation/effects/rotator.h"
#include "scenes/widgets.h"
#include "ui/logo_entry.h"

namespace tandrel {
namespace {

constexpr Vec2 kLogoCenter{0, 190};
constexpr Vec2 kLogoSize{900, 520};
constexpr int kStreaks = 12;
constexpr std::array kStreakColors{Theme::kGold, Theme::kPink, kWhite, Theme::kSky};

// They shoot outwards from an oval around the logo as it lands.
void AddStreaks(Node& center) {
  for (int i = 0; i < kStreaks; ++i) {
    // The half step puts the streaks at 15, 45 and so on to 345 degrees, so none points straight
    // along an axis. Each starts on an oval with half-axes 420 and 320, and the four colours
    // repeat three times around it.
    const float degrees = 360 * (static_cast<float>(i) + 0.5f) / kStreaks;
    Node& track = center.AddChild("Streak", Centered(Rotated({1, 0}, degrees) * Vec2{420, 320}));
    track.SetRotation(degrees);
    // Starts at zero width, so nothing shows before the tween draws it out.
    Panel& bar =
        AddPanel(track, Centered({0, 0}, {0, 18}), kStreakColors[i % kStreakColors.size()], kFullyRound);
    track.Add<ParticleTween>(ParticleTween::View{
        .rectTransform = bar.GetNode(), .length = 110, .duration = 0.24s, .spawnDelay = 0.18s});
  }
}

CanvasGroup& AddIndicator(Node& canvas) {
  Node& node = canvas.AddChild("Indicator", At(Anchor::Bottom, {0, 330}));
  AddImage(node, Centered({0, 0}, {110, 110}), "icon_spinner").GetNode().Add<Rotator>(-45, 0.1s);
  AddLightText(node, Centered({0, -115}, {600, 70}), "Loading…", Theme::kBodyText);
  return node.Add<CanvasGroup>();
}

}  // namespace

LogoEntry& AddLoadingView(Node& root) {
  Node& canvas = AddCanvas(root, "Loading", CanvasKind::Screen, Layer::kScreens);
  AddGradient(canvas, Fill(), Theme::kCelebration);

  Node& center = canvas.AddChild("Center", Centered(kLogoCenter));
  Node& rays = AddSunburst(center, Centered({0, 0}, {3000, 3000}));
  AddStreaks(center);
  Node& logo = AddImage(center, Centered({0, 0}, kLogoSize), "logo").GetNode();

  // The curtain is made last in this list, after the indicator, so it lies above everything else
  // on the canvas. Its group starts at zero alpha, which leaves the view uncovered at first.
  return canvas.Add<LogoEntry>(LogoEntry::View{.logo = logo,
                                               .rays = rays,
                                               .indicator = AddIndicator(canvas),
                                               .curtain = AddPageBackground(canvas).Add<CanvasGroup>(0.0f)});
}

}  // namespace tandrel
