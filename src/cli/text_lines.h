// Line breaks of data texts.
#pragma once

#include <string>
#include <string_view>

namespace kestrum::cli {

// Every line break as CR LF, the way the window stores its text: a lone LF
// or a lone CR becomes CR LF.
std::string WithCrLf(std::string_view text);

// The text up to its first CR or LF.
std::string_view FirstLine(std::string_view text);

}  // namespace kestrum::cli
