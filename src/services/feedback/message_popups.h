#pragma once

#include <string>

#include "ui/base_popup.h"
#include "ui/popups/form_hint.h"
#include "ui/ui_enums.h"

namespace tandrel {

class TextField;

// A band with a message box. The message leaves in the background with the log files, and what becomes of it
// is only logged.
class MessagePopup : public BasePopup {
 public:
  struct View {
    TextField& nameInputField;
    FormHint hint;
  };

  MessagePopup(BasePopup::View base, View view) : BasePopup(base), view(std::move(view)) {}

  void SubmitMessage();
  void CloseSupportMessagePopup();
  void OnClickCloseButton() override { CloseSupportMessagePopup(); }

 private:
  // The message is never empty. Closing the form is part of the job.
  virtual void Submit(std::string message) = 0;
  virtual void OnClosed() = 0;

  View view;
};

// The feedback form, which follows a poor rating and posts to the game's backend.
class RateUsMessagePopup : public MessagePopup {
 public:
  using MessagePopup::MessagePopup;

 private:
  void Submit(std::string message) override;
  void OnClosed() override;

  FeedbackAction feedbackAction = FeedbackAction::closed;
};

// The support form of the settings sheet, which writes a mail.
class SupportMessagePopup : public MessagePopup {
 public:
  SupportMessagePopup(BasePopup::View base, View view, TextField& supportEmailInputField,
                      std::string supportRecipientEmail)
      : MessagePopup(base, std::move(view)),
        supportEmailInputField(supportEmailInputField),
        supportRecipientEmail(std::move(supportRecipientEmail)) {}

 private:
  void Submit(std::string message) override;
  void OnClosed() override;
  Task<> SubmitWithPseudoId(std::string message, std::string playerEmail);

  TextField& supportEmailInputField;
  std::string supportRecipientEmail;
  // From a submit until the form closes.
  bool isSubmitting = false;
};

}  // namespace tandrel
