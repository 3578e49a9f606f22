#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tandrel {

// A stretch of levels that ends in a gift: completed levels `levelId` + 1 to `levelId` + `target`.
struct RewardProgress {
  int levelId = 0;
  int target = 0;
  // "hint" or "shuffle".
  std::string reward;
  int count = 0;
};

struct RewardData {
  std::vector<RewardProgress> rewardProgress;
};

void ReadFields(const nlohmann::json& json, RewardProgress& row);
void ReadFields(const nlohmann::json& json, RewardData& table);

}  // namespace tandrel
