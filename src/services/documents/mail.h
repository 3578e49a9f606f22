#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tandrel {

struct Mail {
  // In the form that the mail-sending service expects.
  nlohmann::json ToDictionary() const;

  std::string recipient;
  std::string subject;
  std::string text;
  // From a file's path to its bytes.
  std::map<std::string, std::string> logFiles;
};

}  // namespace tandrel
