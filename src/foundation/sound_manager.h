#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/singleton.h"

namespace tandrel {

enum class SoundType {
  ButtonClick,
  Whoosh,
  RewardReveal,
  RewardHit,
  StarReveal,
  StarCollect,
  CoinImpact,
  CoinReveal,
  LinkCompleted,
  LinkIncorrect,
  LinkMerged,
  LevelWin,
  LevelFail,
  HeartGain,
  Shuffle,
};

// Plays one-shot effects, unless the player has switched sound off.
class SoundManager : public Singleton<SoundManager> {
 public:
  // The note of a chain of that many tiles. The notes rise, and begin again after the ninth.
  static Sound LinkClip(int chainLength);

  void PlaySound(SoundType type);
  // `force` plays it even with sound switched off.
  void PlaySound(const Sound& clip, bool force = false);
};

// Through the scene's manager.
void PlaySound(SoundType type);

}  // namespace tandrel
