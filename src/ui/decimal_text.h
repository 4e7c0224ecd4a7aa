// Data typed as the locale writes decimals, for a reading that knows only ".".
#pragma once

#include <string>

namespace kestrum {

// The text with each separator that stands between two digits turned into
// ".": under a comma locale "0,5" is a half, while "1, 5" and "1,,5" keep
// their commas. A "." separator leaves the text as it is, commas and all.
std::string WithDecimalPoints(std::string text, char separator);

}  // namespace kestrum
