#pragma once

#include <string>
#include <vector>

#include "engine/task/future.h"

namespace tandrel {

struct FeedbackFile {
  // Only the last piece, the file's name, is passed on.
  std::string path;
  std::string content;
};

class FeedbackUpload {
 public:
  virtual ~FeedbackUpload() = default;

  // Delivers a JSON text with the log files that go with it, in their order.
  virtual Future<> Send(std::string feedbackJson, std::vector<FeedbackFile> files) = 0;
};

}  // namespace tandrel
