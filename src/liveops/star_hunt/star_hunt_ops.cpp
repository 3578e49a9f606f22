/*
 * Decides at load whether the event is closed, locked, live or due for a new period. LoadLiveOps
 * leads to StartLiveOps for the first period, to ResetLiveOps for a later one and to CloseLiveOps
 * when the event is off. The player's progress is stored on the device, but the ladder, the
 * duration and the unlock level come from the remote config, so progress has to be checked against
 * a ladder that may have changed.
 */
#include "liveops/star_hunt/star_hunt_ops.h"

#include "engine/core/log.h"
#include "foundation/persistence_manager.h"
#include "liveops/star_hunt/star_hunt_ops_ui.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

const RemoteConfig& Config() {
  return FirebaseManager::Instance()->RemoteConfig();
}

}  // namespace

void StarHuntOps::StartLiveOps() {
  GiftLevel.Set(0);
  OpenPeriod(Opening::Started, Minutes(Config().starHuntDurationInMin));
}

// Leaves CurrentStarCount alone, so stars that are still unspent carry over into the new period.
void StarHuntOps::ResetLiveOps() {
  GiftLevel.Set(0);
  SpendStarCount.Set(0);
  if (IsInPrimeTime()) EndPrimeTime();
  OpenPeriod(Opening::Restarted, Minutes(Config().starHuntDurationInMin));
}

void StarHuntOps::LoadLiveOps() {
  if (!Config().isStarHuntActive) return CloseLiveOps(OpsStatus::Closed);
  if (Ladder().empty()) {
    Log::Error("{} has no gifts, so it stays closed.", GetLiveOpsKey());
    return CloseLiveOps(OpsStatus::Closed);
  }

  // The unlock level matters only while no period has been stored. Raising it later doesn't lock
  // an event that has begun.
  if (LiveOpsTimeValue().empty()) {
    if (ShouldBeLocked()) {
      Log::Info("{} is locked, reach level limit!", GetLiveOpsKey());
      opStatus = OpsStatus::Locked;
      return;
    }
    Log::Info("{} first time encountered, starting a new ops!", GetLiveOpsKey());
    return StartLiveOps();
  }

  // Read before a reset moves the end.
  const int remainingSeconds = GetRemainingTimeSeconds(GetLiveOpsKey());
  // A ladder that has become shorter than the progress has no current step either.
  if (IsGiftsOver() || GiftLevel.Get() < 0) ResetLiveOps();
  if (remainingSeconds > 0) {
    opStatus = OpsStatus::Live;
    return;
  }
  // Pending stars go into the current ladder first; spending them starts the next period.
  if (CurrentStarCount.Get() <= 0) ResetLiveOps();
}

void StarHuntOps::CloseLiveOps(OpsStatus status) {
  EndPrimeTime();
  BaseLiveOps::CloseLiveOps(status);
  // Comes after the base call, because it shows opStatus and not the argument.
  StarHuntOpsUI::Instance()->UpdateStarHuntStatus(opStatus);
  CurrentStarCount.Set(0);
}

void StarHuntOps::EndPrimeTime() {
  StarHuntOpsUI::Instance()->DisablePrimeTime();
  BaseLiveOps::EndPrimeTime();
}

std::string StarHuntOps::CountDownText(bool shorten) const {
  // Tested before the time, since a ladder can be completed while its period still runs.
  if (opStatus == OpsStatus::Completed) return "Completed";
  return IsEventTimeOut() ? "Finished" : GetRemainingTimeString(GetLiveOpsKey(), true, shorten);
}

int StarHuntOps::UnlockLevel() {
  return Config().starHuntUnlockLevel;
}

bool StarHuntOps::ShouldBeLocked() {
  return PersistenceManager::PlayerLevel.Get() < UnlockLevel();
}

bool StarHuntOps::IsUnlockLevel() {
  return PersistenceManager::PlayerLevel.Get() == UnlockLevel();
}

const std::vector<StarHuntGift>& StarHuntOps::Ladder() {
  return Config().starHuntGifts;
}

}  // namespace tandrel
