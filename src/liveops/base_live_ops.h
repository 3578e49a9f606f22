#pragma once

#include <chrono>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"

namespace tandrel {

enum class OpsStatus { Live, Locked, Closed, Completed };

using Minutes = std::chrono::duration<double, std::ratio<60>>;

// A timed event of the home screen. Its end, and the end of its prime time, are stored as ticks of the local
// clock; its status is decided anew by each load.
class BaseLiveOps : public Trackable {
 public:
  virtual void StartLiveOps() = 0;
  virtual void ResetLiveOps() = 0;
  virtual void LoadLiveOps() = 0;
  virtual void CloseLiveOps(OpsStatus status);

  void StartPrimeTime(Minutes duration);
  void AddPrimeTime(Minutes duration);
  // Stores a prime time that is about to start, for a run that ends before it does.
  void ReservePrimeTime(Minutes duration) const { SetEndDate(GetLiveOpsPrimeKey(), duration); }
  // Picks up a stored prime time after a restart of the app.
  void ResumePrimeTime() { isPrime = true; }
  bool IsInPrimeTime() const { return GetRemainingTimeSeconds(GetLiveOpsPrimeKey()) > 0; }
  virtual void EndPrimeTime();

  OpsStatus OpStatus() const { return opStatus; }
  bool IsLive() const { return opStatus == OpsStatus::Live; }
  bool IsPrime() const { return isPrime; }

  const std::string& GetLiveOpsKey() const { return name; }
  std::string GetLiveOpsPrimeKey() const { return name + "Prime"; }
  // The stored end as it stands; empty when none is set.
  std::string LiveOpsTimeValue() const;

  // Whole seconds, so that less than one second left counts as over. A missing or unreadable end is long
  // past.
  static int GetRemainingTimeSeconds(const std::string& key);
  static std::string GetRemainingTimeString(const std::string& key, bool dynamicText, bool shorten);

 protected:
  // The name is the key of the stored end, so saved games rely on it.
  explicit BaseLiveOps(std::string name) : name(std::move(name)) {}

  enum class Opening { Started, Restarted };
  // Logs the opening and makes the event live from now on.
  void OpenPeriod(Opening opening, Minutes duration);

  static void SetEndDate(const std::string& key, Minutes duration);
  static void ClearEndDate(const std::string& key);
  static DateTime GetEndDate(const std::string& key);

  OpsStatus opStatus = OpsStatus::Live;

 private:
  std::string name;
  bool isPrime = false;
};

}  // namespace tandrel
