#pragma once

#include "engine/core/color.h"

// The game's look. Layout code takes its colours, radii and type sizes from here.
namespace tandrel::Theme {

inline constexpr Color kInk = Color::Hex(0x4a3b5c);
inline constexpr Color kMutedInk = Color::Hex(0x786885);
inline constexpr Color kFaintInk = Color::Hex(0xb9adc6);
inline constexpr Color kCream = Color::Hex(0xfff8f0);
inline constexpr Color kLilac = Color::Hex(0xe9dff0);
inline constexpr Color kBlue = Color::Hex(0x5f85d6);
inline constexpr Color kGreen = Color::Hex(0x4fc36b);
inline constexpr Color kRed = Color::Hex(0xff5470);
inline constexpr Color kGold = Color::Hex(0xffc233);
inline constexpr Color kViolet = Color::Hex(0x9b6bff);
inline constexpr Color kOrange = Color::Hex(0xfb9972);
inline constexpr Color kAmber = Color::Hex(0xffbf6b);
inline constexpr Color kPink = Color::Hex(0xff90bc);
inline constexpr Color kSoftBlue = Color::Hex(0x87b1ff);
inline constexpr Color kSoftViolet = Color::Hex(0xb28dff);
inline constexpr Color kSky = Color::Hex(0x49d0f5);
// Over everything behind a popup.
inline constexpr Color kDim = Color::Hex(0x281a52, 0.72f);
inline constexpr Color kShadow = Color::Hex(0x2b2140, 0.22f);

struct Gradient {
  Color top;
  Color bottom;
};
inline constexpr Gradient kPage{Color::Hex(0xfff4e8), Color::Hex(0xf2e6f8)};
inline constexpr Gradient kCelebration{Color::Hex(0x6c7ee6), Color::Hex(0xa070e6)};
inline constexpr Gradient kSunset{Color::Hex(0xff8fa8), Color::Hex(0xffbf6b)};

inline constexpr float kSmallRadius = 28;
inline constexpr float kRadius = 44;
inline constexpr float kLargeRadius = 64;
inline constexpr float kLip = 12;
// From the edge of the screen.
inline constexpr float kMargin = 48;

inline constexpr float kHeroText = 112;
inline constexpr float kTitleText = 80;
inline constexpr float kHeadingText = 62;
inline constexpr float kButtonText = 58;
inline constexpr float kBodyText = 46;
inline constexpr float kSmallText = 38;
inline constexpr float kTinyText = 30;

}  // namespace tandrel::Theme

// What lies above what.
namespace tandrel::Layer {

inline constexpr int kBackground = -100;
inline constexpr int kBoard = 0;
inline constexpr int kScreens = 100;
// The dimming overlay, then the popups.
inline constexpr int kPopups = 200;
// Toasts and flying rewards.
inline constexpr int kPriority = 300;
inline constexpr int kSystem = 400;

}  // namespace tandrel::Layer
