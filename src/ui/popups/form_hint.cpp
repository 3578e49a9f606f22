/*
 * Spawns a floating text for each hint, first ending the sequence of one that is still showing.
 */
#include "ui/popups/form_hint.h"

#include "foundation/floating_text.h"
#include "foundation/vibration_manager.h"

namespace tandrel {
namespace {

constexpr Seconds kFadeTime = 3s;
constexpr float kFontSize = 60;

}  // namespace

void FormHint::Show(std::string text) {
  if (shown) shown->KillSequence();
  shown = floatingText(position);
  shown->Init(std::move(text), kFadeTime, kFontSize);
}

void FormHint::Insist(std::string text) {
  // Tested before Show, which sets `shown` itself; afterwards it would buzz every time.
  if (shown) VibrationManager::Instance()->Failure();
  Show(std::move(text));
}

}  // namespace tandrel
