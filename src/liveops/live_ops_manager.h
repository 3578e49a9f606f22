#pragma once

#include <array>

#include "engine/draw/sprite.h"
#include "foundation/color_helper.h"
#include "foundation/singleton.h"
#include "liveops/quests/daily_quests_ops.h"
#include "liveops/star_hunt/star_hunt_ops.h"

namespace tandrel {

// Owns the live events for the whole run, from the first main scene on.
class LiveOpsManager : public PersistentSingleton<LiveOpsManager> {
 public:
  // The stars that star tiles wear, in the order that `GetSprite` reads them.
  using StarSprites = std::array<Sprite, 11>;

  explicit LiveOpsManager(StarSprites starSprites) : starSprites(std::move(starSprites)) {}

  // The events outlive the main scene; whatever reaches for its managers waits for this.
  static bool IsMainSceneOpen();
  // Both are false before the first main scene.
  static bool IsStarHuntLive() { return Find() && Find()->starHuntOps.IsLive(); }
  static bool IsPrimeTime() { return Find() && Find()->starHuntOps.IsPrime(); }

  // At every home entry: loads the event, fills its card and, the first time, introduces it.
  void InitStarHunt();
  // Flies the pending stars into the card and spends them. Blocks input until the last gift has been shown.
  Task<> SpendStarAnim();
  bool IsSpendStarAnimPlaying() const { return isSpendStarAnimPlaying; }
  // At every home entry: starts, keeps or rolls the quests' day.
  void InitDailyQuests() { dailyQuestsOps.LoadLiveOps(); }
  // The star of a star tile of that colour, or none.
  Sprite GetSprite(ColorTypes c) const;

  StarHuntOps starHuntOps;
  DailyQuestsOps dailyQuestsOps;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void UpdateTimer(int seconds);
  void ObserverPrimeTime();

  StarSprites starSprites;
  bool isSpendStarAnimPlaying = false;
};

}  // namespace tandrel
