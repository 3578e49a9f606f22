#include "platform/platform.h"

#include <stdexcept>

#include "platform/device.h"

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
