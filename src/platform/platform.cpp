#include "platform/platform.h"

#include <stdexcept>

#include "platform/connectivity/connectivity.h"
#include "platform/country/country_lookup.h"
#include "platform/device.h"
#include "platform/documents/document_database.h"
#include "platform/feedback/feedback_upload.h"
#include "platform/http/http_client.h"

namespace tandrel {
namespace {

Platform* currentPlatform = nullptr;

}  // namespace

Platform::Platform() {
  if (currentPlatform) throw std::logic_error("A platform is already set up.");
  currentPlatform = this;
}

Platform::~Platform() {
  currentPlatform = nullptr;
}

Platform& Platform::Current() {
  if (!currentPlatform) throw std::logic_error("No platform is set up.");
  return *currentPlatform;
}

}  // namespace tandrel
