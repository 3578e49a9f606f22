#pragma once

#include <string>

namespace tandrel {

struct ParseAddress {
  std::string url;
  // It names the application and is no secret. The master key is never given to the game.
  std::string applicationId;
};

}  // namespace tandrel
