// Reading a data text: nothing after its first NUL byte counts, so reading
// stops there.
#pragma once

#include <cstddef>
#include <string>

#include "files/input_file.h"

namespace kestrum::cli {

// What a pipe or a device may give before the input is refused as too long.
inline constexpr std::size_t kInputLimit = std::size_t{64} << 20;

// The text of the input up to its first NUL: a regular file up to the size it
// had when opened, anything else (a pipe, a device) up to kInputLimit bytes
// and kTooLong beyond. kRefused when it cannot be read.
InputStatus ReadDataText(InputFile& input, std::string& text);

}  // namespace kestrum::cli
