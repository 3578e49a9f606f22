/*
 * Writes the two kinds of player report, feedback and support, from a shared skeleton.
 * WriteFeedbackReport and WriteSupportReport each fill in a ReportForm with what differs, and
 * WriteReport puts the form's own lines between the common ones. Player and device data are read
 * from storage and the platform at the moment of the call.
 */
#include "services/feedback/feedback_report.h"

#include <vector>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "foundation/device_service.h"
#include "foundation/persistence_manager.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace tandrel {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kRule = "---------------------------------";

// What sets one kind of report apart. Its own lines are listed where they go among the common ones.
struct ReportForm {
  std::string_view ticket;
  std::string_view lineEnd;
  // Applied to the message, the country and the nickname, so that in the HTML form a "<" in them
  // shows as text.
  std::string (*quote)(std::string_view text);
  std::string_view unknownCountry;
  std::string_view nicknameLabel;
  Lines afterMessage;
  // A form that leaves this list out gets an empty one, which adds no line.
  Lines afterDevice = {};
  Lines atEnd = {};
};

std::string Verbatim(std::string_view text) {
  return std::string(text);
}

// Gives the rating as a number and again as stars: 2 becomes "Rating 2 - " and two stars. Anything
// outside 1 to kHighestPoorRating, such as the 0 stored when no star was chosen, counts as 1.
std::string RatingLine(int storedStars) {
  const int rating = storedStars >= 1 && storedStars <= kHighestPoorRating ? storedStars : 1;
  std::string line = fmt::format("Rating {} - ", rating);
  for (int star = 0; star < rating; ++star) line += "🌟";
  return line;
}

FeedbackDTO WriteReport(const ReportForm& form, const std::string& message, const std::string& pseudoId) {
  std::string report;
  const auto write = [&](const Lines& lines) {
    for (const std::string& line : lines) report.append(line).append(form.lineEnd);
  };
  const DeviceFacts& device = Platform::Current().device->Facts();
  // Built on UserCountry's key but with the form's own fallback, as the two reports word an
  // unknown country differently.
  const StoredText country{PersistenceManager::UserCountry.key, form.unknownCountry};

  write({form.quote(message)});
  write(form.afterMessage);
  write({"App Version: " + device.appVersion, "User Pseudo ID: " + pseudoId,
         "IDFA: " + DeviceService::GetIDFA(), "IDFV: " + device.uniqueId, "Device: " + device.model,
         "OS Version: " + device.operatingSystem});
  write(form.afterDevice);
  write({"Country: " + form.quote(country.Get()),
         fmt::format("Level: {}", PersistenceManager::PlayerLevel.Get()),
         fmt::format("{}: {}", form.nicknameLabel, form.quote(PersistenceManager::UserNickName.Get())),
         fmt::format("Payer: {}", PersistenceManager::IsPayer() ? "True" : "False")});
  write(form.atEnd);
  return {fmt::format("Tandrel - {} Ticket - {}", form.ticket, pseudoId), std::move(report)};
}

}  // namespace

std::string FeedbackDTO::ToJson() const {
  return ToJsonText({{"subject", subject}, {"feedback", feedback}});
}

// The rating line reads kRateUsStar, so the rating prompt has to store its stars before this runs.
// RateUsPopup does so as it closes.
FeedbackDTO WriteFeedbackReport(const std::string& message, const std::string& pseudoId) {
  return WriteReport({.ticket = "Feedback",
                      .lineEnd = "<br>\n",
                      .quote = EscapeHtml,
                      .unknownCountry = "Local",
                      .nicknameLabel = "NickName",
                      .afterMessage = {"", kRule, RatingLine(kRateUsStar.Get())},
                      .atEnd = {"AB Tests: " + PersistenceManager::Load("ABTests")}},
                     message, pseudoId);
}

FeedbackDTO WriteSupportReport(const std::string& message, const std::string& playerEmail,
                               const std::string& pseudoId) {
  return WriteReport({.ticket = "Support",
                      .lineEnd = "\n",
                      .quote = Verbatim,
                      .unknownCountry = "",
                      .nicknameLabel = "Nickname",
                      .afterMessage = {kRule},
                      .afterDevice = {"[Optional] Player email: " + playerEmail}},
                     message, pseudoId);
}

}  // namespace tandrel
