#include "levels/level_series.h"

#include "engine/core/random.h"
#include "puzzle/content/data_loader.h"

namespace tandrel {
namespace {

struct OpeningStep {
  int upToLevel;
  LayoutPlan plan;
};

// Columns, rows, categories, cut-off groups, bank words.
constexpr OpeningStep kOpening[] = {
    {1, {3, 3, 3, 0}},     {2, {3, 4, 3, 0}},
    {4, {3, 4, 4, 1}},     {6, {3, 5, 4, 1}},
    {8, {4, 4, 4, 1}},     {10, {4, 4, 5, 2}},
    {13, {3, 6, 5, 2}},    {16, {4, 5, 5, 2}},
    {19, {4, 5, 6, 2}},    {23, {4, 6, 6, 3}},
    {26, {4, 6, 7, 3}},    {29, {4, 7, 7, 3}},
    {30, {4, 8, 8, 4}},    {kFirstBankLevel, {4, 4, 4, 1, 4}},
    {32, {4, 5, 5, 2, 5}},
};

struct Grade {
  std::array<LayoutPlan, 4> boards;
  int bankPercent;
  int fewestBankWords;
};

// From a breather to a peak.
constexpr Grade kGrades[] = {
    {{{{2, 7, 4, 1}, {2, 8, 4, 2}, {3, 5, 4, 2}, {4, 4, 4, 2}}}, 15, 3},
    {{{{3, 6, 5, 2}, {4, 5, 5, 3}, {3, 7, 5, 3}, {4, 4, 5, 2}}}, 30, 3},
    {{{{4, 6, 6, 4}, {3, 8, 6, 3}, {3, 7, 6, 3}, {4, 5, 6, 3}}}, 40, 4},
    {{{{4, 7, 7, 4}, {4, 6, 7, 4}, {4, 7, 6, 5}, {3, 8, 7, 4}}}, 45, 4},
    {{{{4, 8, 8, 5}, {4, 8, 7, 6}, {4, 7, 8, 5}, {4, 8, 9, 5}}}, 50, 5},
};

// The grade by a level's last digit: a small peak on every fifth level and a high one on every tenth.
constexpr int kWave[] = {4, 0, 1, 2, 2, 3, 0, 1, 2, 3};
constexpr int kDailyWave[] = {3, 1, 2, 3, 2, 4};

LayoutPlan PlanMainLevel(int number, Random& random) {
  for (const OpeningStep& step : kOpening) {
    if (number <= step.upToLevel) return step.plan;
  }
  const Grade& grade = kGrades[kWave[number % std::ssize(kWave)]];
  LayoutPlan plan = random.Pick(grade.boards);
  if (random.Below(100) < grade.bankPercent) {
    plan.bankWords = grade.fewestBankWords + random.Below(4);
    // The stacks that wait for the bank are in the way already.
    plan.cutOffGroups -= plan.cutOffGroups / 3;
  }
  return plan;
}

// With no bank, which a player may not have met yet.
LayoutPlan PlanDailyLevel(int number, Random& random) {
  return random.Pick(kGrades[kDailyWave[number % std::ssize(kDailyWave)]].boards);
}

}  // namespace

const LevelSeries& LevelSeries::Main() {
  static const LevelSeries series{
      .name = "Level",
      .first = 0,
      .last = DataLoader::kLastLevel,
      .resource = DataLoader::LevelResource,
      .plan = PlanMainLevel,
      .rotations = {{{0, 18, 16, 32}, {12, 110, 55, 65}, {60, 450, 170, 170}}},
      .spareWords = [](int number) { return (number + 5) / 6; },
  };
  return series;
}

const LevelSeries& LevelSeries::Daily() {
  constexpr int kNever = DataLoader::kLastDailyLevel + 1;
  static const LevelSeries series{
      .name = "Daily",
      .first = 1,
      .last = DataLoader::kLastDailyLevel,
      .resource = DataLoader::DailyLevelResource,
      .templateOffset = 2000,
      .isTimed = true,
      .plan = PlanDailyLevel,
      .rotations = {{{0, 22, 24, 24}, {0, 70, 60, 60}, {.opensAt = kNever, .allSeenBy = kNever}}},
      .spareWords = [](int) { return 5; },
  };
  return series;
}

int GenerousSeconds(int wordCount) {
  constexpr int kSecondsToRead = 30;
  constexpr int kSecondsPerWord = 8;
  constexpr int kRoundUpTo = 30;
  return (kSecondsToRead + kSecondsPerWord * wordCount + kRoundUpTo - 1) / kRoundUpTo * kRoundUpTo;
}

}  // namespace tandrel
