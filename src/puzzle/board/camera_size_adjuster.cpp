/*
 * Sets the main camera's orthographic size, which is half the visible height in world units.
 */
#include "puzzle/board/camera_size_adjuster.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/scene/camera.h"

namespace tandrel {
namespace {

constexpr float kReferenceAspect = 1284.0f / 2778;
constexpr float kReferenceSize = 5;
constexpr float kSmallestSize = 4.5f;

float SizeForScreen() {
  // Keeps the reference width in view: 1284 by 2778 gives 5, while 1536 by 2048 would give 3.08
  // and is raised to 4.5.
  return std::max(kSmallestSize, kReferenceSize * kReferenceAspect * Screen::Size().y / Screen::Size().x);
}

}  // namespace

void CameraSizeAdjuster::OnEnable() {
  Camera::Main().SetOrthographicSize(SizeForScreen());
}

void CameraSizeAdjuster::FitBoard(float height, float pixels) {
  Camera::Main().SetOrthographicSize(std::max(SizeForScreen(), height / pixels * Screen::Size().y / 2));
}

}  // namespace tandrel
