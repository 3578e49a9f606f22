#pragma once

#include <string>
#include <utility>

#include "engine/task/future.h"

namespace tandrel {

class CountryLookup {
 public:
  virtual ~CountryLookup() = default;

  // The two-letter code of the player's country, unchecked; empty when the service names none. Rejected when
  // the service can't be reached, refuses, or answers something unreadable.
  virtual Future<std::string> FindCountryCode() = 0;
};

// Answers with a code that is known beforehand: that of the system's locale.
class FixedCountry : public CountryLookup {
 public:
  explicit FixedCountry(std::string code) : code(std::move(code)) {}

  Future<std::string> FindCountryCode() override { return Future<std::string>::Resolved(code); }

 private:
  std::string code;
};

}  // namespace tandrel
