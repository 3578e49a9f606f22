#pragma once

#include <string>

#include "platform/ads/ad_account.h"
#include "platform/attribution/attribution.h"
#include "platform/parse/parse_address.h"

namespace tandrel {

struct Options;

// The addresses, keys and tokens of the outside services, one section a service. With none of them the game
// is complete offline.
struct Configuration {
  // Throws `std::runtime_error` with one line for the player when the file is unreadable or a value is of
  // the wrong type.
  static Configuration Load(const Options& options);

  std::string connectivityUrl;
  std::string countryUrl;
  std::string feedbackUrl;
  // A mail needs a recipient, so without the setting it is one that can never exist.
  std::string supportRecipient = "support@tandrel.invalid";
  // For the documents and the remote configuration.
  ParseAddress parse;
  AttributionTokens attribution;
  AdAccount ads;
};

}  // namespace tandrel
