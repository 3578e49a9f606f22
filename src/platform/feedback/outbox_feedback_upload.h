#pragma once

#include <string>

#include "platform/feedback/feedback_upload.h"

namespace tandrel {

// Keeps each feedback, with its log files, as one JSON file that the player can pass on by hand.
class OutboxFeedbackUpload : public FeedbackUpload {
 public:
  explicit OutboxFeedbackUpload(std::string folder);

  Future<> Send(std::string feedbackJson, std::vector<FeedbackFile> files) override;

 private:
  std::string folder;
};

}  // namespace tandrel
