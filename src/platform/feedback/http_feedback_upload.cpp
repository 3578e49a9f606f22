/*
 * Packs the feedback and its log files into the parts of one POST request, which a coroutine sends
 * before it hands the response to `RequireSuccess`.
 */
#include "platform/feedback/http_feedback_upload.h"

#include "platform/answer.h"
#include "platform/http/responses.h"
#include "platform/http/url.h"

namespace tandrel {
namespace {

constexpr const char* kPath = "/velmora/feedback-with-log";
constexpr Seconds kUploadTimeout = 120s;

}  // namespace

HttpFeedbackUpload::HttpFeedbackUpload(HttpClient& http, std::string backendUrl)
    : http(http), backendUrl(std::move(backendUrl)) {}

Future<> HttpFeedbackUpload::Send(std::string feedbackJson, std::vector<FeedbackFile> files) {
  // The answer's body is ignored, so its length can't make an upload fail.
  HttpRequest request{
      .method = "POST", .url = JoinUrl(backendUrl, kPath), .timeout = kUploadTimeout, .ignoresBody = true};
  request.form.push_back({.name = "feedback", .content = std::move(feedbackJson)});
  for (FeedbackFile& file : files) {
    // All files share the part name `files` and are told apart by file name and order. Moving the
    // content leaves `path` whole, from which `Name` is cut.
    request.form.push_back({.name = "files",
                            .content = std::move(file.content),
                            .fileName = file.Name(),
                            .contentType = "application/octet-stream"});
  }
  return AnswerWith(*this, Post(std::move(request)));
}

Task<> HttpFeedbackUpload::Post(HttpRequest request) {
  RequireSuccess(co_await http.Send(std::move(request)));
}

}  // namespace tandrel
