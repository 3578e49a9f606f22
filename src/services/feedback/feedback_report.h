#pragma once

#include <string>

#include "foundation/stored_value.h"

namespace tandrel {

// The stars with which the rating prompt was last closed; 0 for none.
inline constexpr StoredInt kRateUsStar{"RateUsStar"};
// Up to this many stars, the player is asked for feedback.
inline constexpr int kHighestPoorRating = 3;

struct FeedbackDTO {
  std::string ToJson() const;

  std::string subject;
  // The player's message, followed by what a developer needs to know of the player and the device.
  std::string feedback;
};

// In HTML, with the rating and the A/B tests.
FeedbackDTO WriteFeedbackReport(const std::string& message, const std::string& pseudoId);
// In plain text, with the address at which the player would like an answer.
FeedbackDTO WriteSupportReport(const std::string& message, const std::string& playerEmail,
                               const std::string& pseudoId);

}  // namespace tandrel
