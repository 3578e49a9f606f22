/*
 * Writes a feedback and its logs as one indented JSON file, under a name not yet taken in the
 * folder.
 */
#include "platform/feedback/outbox_feedback_upload.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "platform/answer.h"

namespace tandrel {
namespace {

std::filesystem::path UnusedPath(const std::filesystem::path& folder) {
  const std::string time = DateTime::UtcNow().ToString("yyyyMMdd-HHmmss");
  // Two letters within one second end in `-1.json` and `-2.json`.
  for (int number = 1;; ++number) {
    std::filesystem::path path = folder / fmt::format("feedback-{}-{}.json", time, number);
    if (!std::filesystem::exists(path)) return path;
  }
}

}  // namespace

OutboxFeedbackUpload::OutboxFeedbackUpload(std::string folder) : folder(std::move(folder)) {}

Future<> OutboxFeedbackUpload::Send(std::string feedbackJson, std::vector<FeedbackFile> files) {
  using Json = nlohmann::ordered_json;
  return AnswerWith([&] {
    // Parsing nests the feedback as JSON instead of as a quoted string. Text that doesn't parse
    // throws before a file is written.
    Json letter = {{"feedback", Json::parse(feedbackJson)}, {"files", Json::array()}};
    for (const FeedbackFile& file : files) {
      letter["files"].push_back({{"name", file.Name()}, {"content", file.content}});
    }
    // Logs may hold bytes that are not UTF-8. By default `dump` throws on them; here they become
    // replacement characters.
    WriteFile(UnusedPath(folder), letter.dump(2, ' ', false, Json::error_handler_t::replace));
  });
}

}  // namespace tandrel
