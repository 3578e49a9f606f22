/*
 * Maps a sound type or a chain length to a clip name and hands the clip to the platform's device,
 * after asking the settings popup whether sound is on.
 */
#include "foundation/sound_manager.h"

#include <algorithm>
#include <array>

#include "platform/device.h"
#include "platform/platform.h"
#include "ui/popups/settings_popup.h"

namespace tandrel {
namespace {

// In the order of `SoundType`.
constexpr std::array kSoundClips{
    "button_click", "whoosh",      "reward_reveal", "reward_hit",     "star_reveal",
    "star_collect", "coin_impact", "coin_reveal",   "link_completed", "link_incorrect",
    "link_merged",  "level_win",   "level_fail",    "heart_gain",     "shuffle",
};
constexpr int kLinkClipCount = 9;

}  // namespace

Sound SoundManager::LinkClip(int chainLength) {
  // Lengths of 1 or less give "link_1", 9 gives "link_9", and 10 wraps round to "link_1".
  return {"link_" + std::to_string(std::max(chainLength - 1, 0) % kLinkClipCount + 1)};
}

void SoundManager::PlaySound(SoundType type) {
  // `at` throws for a type beyond the table, so a new type needs a clip name at the same position.
  PlaySound(Sound{kSoundClips.at(static_cast<std::size_t>(type))});
}

void SoundManager::PlaySound(const Sound& clip, bool force) {
  if (force || SettingsPopup::IsSoundActive()) Platform::Current().device->Play(clip);
}

void PlaySound(SoundType type) {
  SoundManager::Instance()->PlaySound(type);
}

}  // namespace tandrel
