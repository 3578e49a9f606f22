/*
 * Formats seconds as countdown text, either with unit letters or as a clock, and splits
 * comma-separated text. The larger units are tried first, so each later branch can rely on the
 * earlier ones being zero.
 */
#include "foundation/utils.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace tandrel::Utils {

std::string GetTimeBasedStr(int amount, bool dynamicText, bool shorten) {
  amount = std::max(amount, 0);
  const int days = amount / 86'400;
  const int hours = amount / 3600 % 24;
  const int minutes = amount / 60 % 60;
  const int seconds = amount % 60;

  // Weeks begin only at the eighth day: 7 days give "7d", 8 give "1w 1d" and 14 give "2w".
  if (days > 7)
    return days % 7 == 0 ? fmt::format("{}w", days / 7) : fmt::format("{}w {}d", days / 7, days % 7);
  if (days > 0) return hours == 0 ? fmt::format("{}d", days) : fmt::format("{}d {}h", days, hours);
  if (dynamicText) {
    if (!shorten) return ConcatenateTimeString({hours, minutes, seconds});
    // The two largest useful numbers stay: 3725 seconds give "01:02", and 125 give "02:05".
    return hours > 0 ? ConcatenateTimeString({hours, minutes}) : ConcatenateTimeString({minutes, seconds});
  }
  if (hours > 0) return fmt::format("{}h {}m", hours, minutes);
  if (minutes > 0) return fmt::format("{}m {}s", minutes, seconds);
  return fmt::format("{}sec", seconds);
}

std::string ConcatenateTimeString(std::initializer_list<int> values) {
  std::string text;
  for (const int value : values) text += fmt::format("{}{:02}", text.empty() ? "" : ":", value);
  return text;
}

std::vector<std::string> SplitStringIntoList(std::string_view input) {
  return Split(input, ',');
}

}  // namespace tandrel::Utils
