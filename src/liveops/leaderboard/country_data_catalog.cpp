/*
 * Turns a two-letter country code into the short name that the leaderboard shows and keys its
 * boards by. The lookup is one pass over a constant table, with no state and nothing to set up
 * first. A code that isn't in the table, whether it is empty, malformed or belongs to a country
 * left out for its long name, ends up as `kUnknownCountry`, so callers get a usable name in each
 * case and needn't check for failure.
 */
#include "liveops/leaderboard/country_data_catalog.h"

#include <algorithm>

namespace tandrel {
namespace {

// Rows are filled by position and both members have the same type, so swapping the two members, or
// the texts of a row, still compiles and makes lookups fail. A new row needs a code that is not
// yet in the table: a repeated one would never be reached, as the search stops at the first match.
struct Country {
  // Compared byte for byte, so it has to be in upper case here as in the argument.
  std::string_view code;
  // Need not be unique: `US` and `UM` both give "USA", so their players share a board, and a name
  // can't be traced back to one code. The limit of 12 counts spaces too, which "Burkina Faso" just
  // meets. A row named like `kUnknownCountry` would mix its players with those of no known
  // country.
  std::string_view name;
};

// A name is also its board's key on the server, so respelling one splits that board in two. Countries whose
// names have more than 12 letters are left out: they would not fit the tab.
constexpr Country kCountries[] = {
    {"AD", "Andorra"},      {"AE", "UAE"},          {"AF", "Afghanistan"},  {"AI", "Anguilla"},
    {"AL", "Albania"},      {"AM", "Armenia"},      {"AO", "Angola"},       {"AQ", "Antarctica"},
    {"AR", "Argentina"},    {"AT", "Austria"},      {"AU", "Australia"},    {"AW", "Aruba"},
    {"AX", "Aland"},        {"AZ", "Azerbaijan"},   {"BA", "Bosnia"},       {"BB", "Barbados"},
    {"BD", "Bangladesh"},   {"BE", "Belgium"},      {"BF", "Burkina Faso"}, {"BG", "Bulgaria"},
    {"BH", "Bahrain"},      {"BI", "Burundi"},      {"BJ", "Benin"},        {"BM", "Bermuda"},
    {"BN", "Brunei"},       {"BO", "Bolivia"},      {"BQ", "Bonaire"},      {"BR", "Brazil"},
    {"BS", "Bahamas"},      {"BT", "Bhutan"},       {"BW", "Botswana"},     {"BY", "Belarus"},
    {"BZ", "Belize"},       {"CA", "Canada"},       {"CD", "DR Congo"},     {"CF", "CAR"},
    {"CG", "Congo"},        {"CH", "Switzerland"},  {"CK", "Cook Islands"}, {"CL", "Chile"},
    {"CM", "Cameroon"},     {"CN", "China"},        {"CO", "Colombia"},     {"CR", "Costa Rica"},
    {"CU", "Cuba"},         {"CV", "Cabo Verde"},   {"CW", "Curacao"},      {"CY", "Cyprus"},
    {"CZ", "Czechia"},      {"DE", "Germany"},      {"DJ", "Djibouti"},     {"DK", "Denmark"},
    {"DM", "Dominica"},     {"DZ", "Algeria"},      {"EC", "Ecuador"},      {"EE", "Estonia"},
    {"EG", "Egypt"},        {"ER", "Eritrea"},      {"ES", "Spain"},        {"ET", "Ethiopia"},
    {"FI", "Finland"},      {"FJ", "Fiji"},         {"FM", "Micronesia"},   {"FR", "France"},
    {"GA", "Gabon"},        {"GB", "UK"},           {"GD", "Grenada"},      {"GE", "Georgia"},
    {"GG", "Guernsey"},     {"GH", "Ghana"},        {"GI", "Gibraltar"},    {"GL", "Greenland"},
    {"GM", "Gambia"},       {"GN", "Guinea"},       {"GP", "Guadeloupe"},   {"GR", "Greece"},
    {"GT", "Guatemala"},    {"GU", "Guam"},         {"GY", "Guyana"},       {"HK", "Hong Kong"},
    {"HM", "Heard Island"}, {"HN", "Honduras"},     {"HR", "Croatia"},      {"HT", "Haiti"},
    {"HU", "Hungary"},      {"ID", "Indonesia"},    {"IE", "Ireland"},      {"IL", "Israel"},
    {"IM", "Isle of Man"},  {"IN", "India"},        {"IQ", "Iraq"},         {"IR", "Iran"},
    {"IS", "Iceland"},      {"IT", "Italy"},        {"JE", "Jersey"},       {"JM", "Jamaica"},
    {"JO", "Jordan"},       {"JP", "Japan"},        {"KE", "Kenya"},        {"KG", "Kyrgyzstan"},
    {"KH", "Cambodia"},     {"KI", "Kiribati"},     {"KM", "Comoros"},      {"KP", "North Korea"},
    {"KR", "South Korea"},  {"KW", "Kuwait"},       {"KZ", "Kazakhstan"},   {"LA", "Laos"},
    {"LB", "Lebanon"},      {"LC", "St. Lucia"},    {"LK", "Sri Lanka"},    {"LR", "Liberia"},
    {"LS", "Lesotho"},      {"LT", "Lithuania"},    {"LU", "Luxembourg"},   {"LV", "Latvia"},
    {"LY", "Libya"},        {"MA", "Morocco"},      {"MC", "Monaco"},       {"MD", "Moldova"},
    {"ME", "Montenegro"},   {"MF", "St. Martin"},   {"MG", "Madagascar"},   {"MK", "Macedonia"},
    {"ML", "Mali"},         {"MM", "Myanmar"},      {"MN", "Mongolia"},     {"MO", "Macao"},
    {"MP", "Mariana"},      {"MQ", "Martinique"},   {"MR", "Mauritania"},   {"MS", "Montserrat"},
    {"MT", "Malta"},        {"MU", "Mauritius"},    {"MV", "Maldives"},     {"MW", "Malawi"},
    {"MX", "Mexico"},       {"MY", "Malaysia"},     {"MZ", "Mozambique"},   {"NA", "Namibia"},
    {"NE", "Niger"},        {"NG", "Nigeria"},      {"NI", "Nicaragua"},    {"NL", "Netherlands"},
    {"NO", "Norway"},       {"NP", "Nepal"},        {"NR", "Nauru"},        {"NU", "Niue"},
    {"NZ", "New Zealand"},  {"OM", "Oman"},         {"PA", "Panama"},       {"PE", "Peru"},
    {"PH", "Philippines"},  {"PK", "Pakistan"},     {"PL", "Poland"},       {"PM", "St. Pierre"},
    {"PN", "Pitcairn"},     {"PR", "Puerto Rico"},  {"PS", "Palestine"},    {"PT", "Portugal"},
    {"PW", "Palau"},        {"PY", "Paraguay"},     {"QA", "Qatar"},        {"RE", "Reunion"},
    {"RO", "Romania"},      {"RS", "Serbia"},       {"RU", "Russia"},       {"RW", "Rwanda"},
    {"SA", "Saudi Arabia"}, {"SC", "Seychelles"},   {"SD", "Sudan"},        {"SE", "Sweden"},
    {"SG", "Singapore"},    {"SH", "St. Helena"},   {"SI", "Slovenia"},     {"SJ", "Svalbard"},
    {"SK", "Slovakia"},     {"SL", "Sierra Leone"}, {"SM", "San Marino"},   {"SN", "Senegal"},
    {"SO", "Somalia"},      {"SR", "Suriname"},     {"SS", "South Sudan"},  {"SV", "El Salvador"},
    {"SX", "Sint Maarten"}, {"SY", "Syria"},        {"SZ", "Eswatini"},     {"TD", "Chad"},
    {"TF", "France"},       {"TG", "Togo"},         {"TH", "Thailand"},     {"TJ", "Tajikistan"},
    {"TK", "Tokelau"},      {"TL", "Timor-Leste"},  {"TM", "Turkmenistan"}, {"TN", "Tunisia"},
    {"TO", "Tonga"},        {"TR", "Turkey"},       {"TV", "Tuvalo"},       {"TW", "Taiwan"},
    {"TZ", "Tanzania"},     {"UA", "Ukraine"},      {"UG", "Uganda"},       {"UM", "USA"},
    {"US", "USA"},          {"UY", "Uruguay"},      {"UZ", "Uzbekistan"},   {"VA", "Vatican"},
    {"VC", "St. Vincent"},  {"VE", "Venezuela"},    {"VN", "Viet Nam"},     {"VU", "Vanuatu"},
    {"WS", "Samoa"},        {"YE", "Yemen"},        {"YT", "Mayotte"},      {"ZA", "South Africa"},
    {"ZM", "Zambia"},       {"ZW", "Zimbabwe"}};

}  // namespace

// `GB` gives "UK", while `UK` and `gb` match no row and give "Local". The view returned points at
// a string literal, in the table or in the header, so it stays valid for the whole run and can be
// kept without a copy.
std::string_view CountryDataCatalog::GetCountryName(std::string_view code) {
  const Country* found = std::ranges::find(kCountries, code, &Country::code);
  // `find` returns the end of the array when no row matches, and that must be ruled out before
  // `found->name` is read, since there is no row there.
  return found == std::end(kCountries) ? kUnknownCountry : found->name;
}

}  // namespace tandrel
