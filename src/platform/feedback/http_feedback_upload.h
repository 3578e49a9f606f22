#pragma once

#include <string>

#include "platform/feedback/feedback_upload.h"

namespace tandrel {

class HttpClient;
struct HttpRequest;

// Posts the feedback to the game's backend as one multipart form.
class HttpFeedbackUpload : public FeedbackUpload, public Trackable {
 public:
  HttpFeedbackUpload(HttpClient& http, std::string backendUrl);

  Future<> Send(std::string feedbackJson, std::vector<FeedbackFile> files) override;

 private:
  Task<> Post(HttpRequest request);

  HttpClient& http;
  std::string backendUrl;
};

}  // namespace tandrel
