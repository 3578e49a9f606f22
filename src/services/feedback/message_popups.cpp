/*
 * Sends what the player writes in the feedback and support forms, together with the log files.
 * SubmitMessage checks the text and passes it to the form's Submit, which leads to a report, a
 * background send on FirebaseManager and the closing of the form. Closing runs OnClosed, where
 * each form resets its own state. Feedback goes to the backend as JSON, and a support message
 * becomes a mail document.
 */
#include "services/feedback/message_popups.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/ui/text_field.h"
#include "foundation/device_service.h"
#include "foundation/logger.h"
#include "foundation/reference_holder.h"
#include "platform/feedback/feedback_upload.h"
#include "platform/platform.h"
#include "puzzle/level/game_manager.h"
#include "services/analytics/menu_events.h"
#include "services/feedback/feedback_report.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

// Without a log folder nothing is sent: the exception ends the send, and SendOrLog logs it.
std::map<std::string, std::string> RequireLogs() {
  auto logs = Logger::Instance()->GetLogs();
  if (!logs) throw std::runtime_error("there is no log folder");
  return std::move(*logs);
}

Task<> SendFeedbackWithFiles(FeedbackDTO feedback) {
  std::vector<FeedbackFile> files;
  for (auto& [path, content] : RequireLogs()) files.push_back({path, std::move(content)});
  co_await Platform::Current().feedback->Send(feedback.ToJson(), std::move(files));
}

Task<> SendFeedbackWithFilesAsync(FeedbackDTO feedback, std::string recipient) {
  co_await FirebaseManager::Instance()->TriggerEmail(
      {std::move(recipient), std::move(feedback.subject), std::move(feedback.feedback), RequireLogs()});
}

// Takes its arguments by value, as the coroutine can outlive the call that started it. Its starter
// doesn't wait for the outcome, so failures end here in the log.
template <typename... Args>
Task<> SendOrLog(Task<> (*send)(Args...), Args... args) {
  try {
    co_await send(std::move(args)...);
  } catch (const std::exception& error) {
    Log::Error("Error while sending support message: {}", error.what());
  }
}

// It goes on when the form's scene is left.
template <typename... Args>
void SendInBackground(Task<> (*send)(Args...), Args... args) {
  FirebaseManager::Instance()->Spawn(SendOrLog(send, std::move(args)...));
}

}  // namespace

void MessagePopup::SubmitMessage() {
  const std::string& message = view.nameInputField.GetText();
  if (message.empty()) {
    view.hint.Insist("Write Your Message");
  } else {
    Submit(message);
  }
}

void MessagePopup::CloseSupportMessagePopup() {
  StartRoutine(HideBandPopup());
  view.nameInputField.SetText("");
  OnClosed();
}

void RateUsMessagePopup::Submit(std::string message) {
  // Set before the form closes, since OnClosed reports this value and then puts it back to closed.
  feedbackAction = FeedbackAction::submit;
  SendInBackground(SendFeedbackWithFiles,
                   WriteFeedbackReport(message, FirebaseManager::Instance()->UserPseudoId()));
  CloseSupportMessagePopup();
}

void RateUsMessagePopup::OnClosed() {
  FirebaseManager::SendEvent(FeedbackActionAnalyticsEvent{feedbackAction});
  feedbackAction = FeedbackAction::closed;
}

void SupportMessagePopup::Submit(std::string message) {
  // A second tap during the wait for the pseudo id finds the flag set and is dropped, so the
  // message is not sent twice.
  if (std::exchange(isSubmitting, true)) return;
  Spawn(SubmitWithPseudoId(std::move(message), supportEmailInputField.GetText()));
}

// Message and address come as copies, because closing the form empties both fields. If the player
// closed it during the wait, the report is still sent.
Task<> SupportMessagePopup::SubmitWithPseudoId(std::string message, std::string playerEmail) {
  const std::string pseudoId = co_await DeviceService::GetPseudoId();
  FirebaseManager::SendEvent(SupportMessageSubmitAnalyticsEvent{});
  // The player may have closed the form during the wait.
  if (isSubmitting) CloseSupportMessagePopup();
  SendInBackground(SendFeedbackWithFilesAsync, WriteSupportReport(message, playerEmail, pseudoId),
                   supportRecipientEmail);
}

void SupportMessagePopup::OnClosed() {
  isSubmitting = false;
  supportEmailInputField.SetText("");
  ReferenceHolder::GameManager->gameState = GameState::Play;
}

}  // namespace tandrel
