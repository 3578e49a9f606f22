/*
 * Covers the two ways of handing over feedback: an HTTP upload, checked by the form that a local
 * server received, and an outbox that writes JSON files into a folder. Both take the same text and
 * list of logs, and both must report a failure through the future they return.
 */
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "platform/feedback/http_feedback_upload.h"
#include "platform/feedback/outbox_feedback_upload.h"
#include "support/loopback_server.h"
#include "support/provider_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using FeedbackUploadTest = ProviderTest;

const std::string kFeedback = R"({"subject":"Ticket","feedback":"Güzel 🌟"})";
// The length is given because the text contains a zero byte, at which it would otherwise end.
const std::string kRawBytes("a\0\xff\r\n--", 7);

TEST_F(FeedbackUploadTest, PostsTheTextAndThenEachFileUnderItsBareName) {
  LoopbackServer server(LoopbackServer::Reply{});
  const std::string large(3 << 20, 'x');

  // The slash at the end of the address must not be doubled in the path. The files keep their
  // order and lose their folders, so /home/ada/logs/z.log arrives as z.log.
  Await(HttpFeedbackUpload(http, server.Url() + "/")
            .Send(kFeedback, {{"/home/ada/logs/z.log", kRawBytes}, {"a.log", large}}));

  const HttpRequest seen = server.Requests().at(0);
  EXPECT_EQ(seen.method + " " + seen.url, "POST /velmora/feedback-with-log");
  EXPECT_THAT(seen.form, ElementsAre(FieldsAre("feedback", kFeedback, "", testing::_),
                                     FieldsAre("files", kRawBytes, "z.log", "application/octet-stream"),
                                     FieldsAre("files", large, "a.log", "application/octet-stream")));
}

TEST_F(FeedbackUploadTest, ReportsWhatWasNotDelivered) {
  const LoopbackServer server(LoopbackServer::Reply{.status = 500});
  // A plain file where the folder belongs makes the outbox unable to write.
  WriteFile(folder / "outbox", "a file in the folder's place");

  EXPECT_THAT(Refusal(HttpFeedbackUpload(http, server.Url()).Send(kFeedback, {})), HasSubstr("500"));
  EXPECT_THAT(Refusal(OutboxFeedbackUpload(folder / "outbox").Send(kFeedback, {})), HasSubstr("outbox"));
}

TEST_F(FeedbackUploadTest, TheOutboxKeepsEachFeedbackInAFileOfItsOwn) {
  OutboxFeedbackUpload outbox(folder / "outbox");

  // The raw log is not valid UTF-8, which the JSON library refuses to write by default, so the
  // outbox has to deal with it before saving.
  Await(outbox.Send(kFeedback, {{"/logs/z.log", "line"}, {"/logs/raw.log", kRawBytes}}));
  // Sent at the same second of the test clock, so only the number at the end keeps it from
  // replacing the first.
  Await(outbox.Send("{}", {}));

  const auto first =
      nlohmann::json::parse(ReadFile(folder / "outbox/feedback-20270305-120000-1.json").value());
  EXPECT_EQ(first["feedback"]["feedback"], "Güzel 🌟");
  EXPECT_EQ(first["files"][0], nlohmann::json({{"name", "z.log"}, {"content", "line"}}));
  EXPECT_TRUE(ReadFile(folder / "outbox/feedback-20270305-120000-2.json"));
}

}  // namespace
}  // namespace tandrel
