#pragma once

#include "foundation/singleton.h"
#include "services/ab_tests/ab_test.h"

namespace tandrel {

// Puts the player into a group of each remote test, once, and reports it. A test stays as this install first
// saw it, whatever the remote configuration says later.
class ABTestManager : public PersistentSingleton<ABTestManager> {
 public:
  // True for good once this run's tests are processed, which always happens.
  bool IsInitialized() const { return isInitialized; }

  std::optional<ABTestGroupData> GetCurrentGroupData(std::string_view testType) const;
  ABTestGroup GetCurrentGroup(std::string_view testType) const;

 private:
  void Start() override;

  Task<> Initialize();
  void LoadTests();
  void AddNewTests(const std::vector<ABTest>& tests);
  void ProcessTests();
  void ProcessTest(ABTest& test);
  void ChooseGroup(ABTest& test);
  void MoveToGroup(ABTest& test, ABTestGroup group, std::string_view verb);
  void SetGroup(ABTest& test, const ABTestGroupData& groupData);
  void OnPause(bool isPaused);
  void SaveTests();

  std::vector<ABTest> abTests;
  bool isInitialized = false;
};

}  // namespace tandrel
