#pragma once

#include <string_view>

namespace tandrel::CountryDataCatalog {

// Players without a named country share the board of this name.
inline constexpr std::string_view kUnknownCountry = "Local";

// The short display name for an upper-case ISO 3166-1 code, or `kUnknownCountry`.
std::string_view GetCountryName(std::string_view code);

}  // namespace tandrel::CountryDataCatalog
