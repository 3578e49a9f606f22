#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel::Utils {

// A countdown text for `amount` seconds: "1w 2d", "3d 4h", "5h 6m", "7m 8s" or "9sec". Under a day,
// `dynamicText` gives the clock form instead, of which `shorten` keeps two numbers.
std::string GetTimeBasedStr(int amount, bool dynamicText = false, bool shorten = false);

// "01:00:09".
std::string ConcatenateTimeString(std::initializer_list<int> values);

// The pieces between the commas, empty ones too: "1,2," gives "1", "2" and "".
std::vector<std::string> SplitStringIntoList(std::string_view input);

}  // namespace tandrel::Utils
