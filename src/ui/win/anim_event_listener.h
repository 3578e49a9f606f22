#pragma once

#include "engine/scene/component.h"
#include "foundation/sound_manager.h"
#include "ui/win/win_screen.h"

namespace tandrel {

// What the gift box's animation sets off. The scene chooses the moments.
class AnimEventListener : public Component {
 public:
  AnimEventListener(Sound clip, WinScreen& winScreen) : clip(std::move(clip)), winScreen(winScreen) {}

  void PlaySoundAnim() { SoundManager::Instance()->PlaySound(clip); }
  void RewardAnim() { winScreen.GiveGiftAnimation(); }

 private:
  Sound clip;
  WinScreen& winScreen;
};

}  // namespace tandrel
