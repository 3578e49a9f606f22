#pragma once

#include <string>

#include "scenes/main/main_layout.h"

namespace tandrel {

// The rating prompt, the feedback form and the support form.
void BuildFeedbackPopups(const MainLayout& layout, std::string supportRecipient);

}  // namespace tandrel
