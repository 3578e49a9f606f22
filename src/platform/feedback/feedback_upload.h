#pragma once

#include <string>
#include <vector>

#include "engine/task/future.h"

namespace tandrel {

struct FeedbackFile {
  std::string path;
  std::string content;

  // The folder is never passed on.
  std::string Name() const { return path.substr(path.find_last_of('/') + 1); }
};

class FeedbackUpload {
 public:
  virtual ~FeedbackUpload() = default;

  // Delivers a JSON text with the log files that go with it, in their order.
  virtual Future<> Send(std::string feedbackJson, std::vector<FeedbackFile> files) = 0;
};

}  // namespace tandrel
