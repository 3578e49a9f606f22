/*
 * Maps the JSON keys of the reward table and its rows onto the record fields, so a renamed key
 * must change here too.
 */
#include "puzzle/content/reward_data.h"

#include "engine/core/json.h"

namespace tandrel {

void ReadFields(const Json& json, RewardProgress& row) {
  ReadField(json, "level_id", row.levelId);
  ReadField(json, "target", row.target);
  ReadField(json, "reward", row.reward);
  ReadField(json, "count", row.count);
}

void ReadFields(const Json& json, RewardData& table) {
  ReadField(json, "reward_progress", table.rewardProgress);
}

}  // namespace tandrel
