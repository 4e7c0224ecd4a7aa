// Reading a data text: nothing after its first NUL byte counts, so reading
// stops there.
#pragma once

#include <cstddef>
#include <string>

#include "files/input_file.h"

namespace kestrum::cli {

// The longest data text, from any source, and what a pipe or a device may
// give as a document. The scanner keeps about 1,250 lines, far less; a text
// this long is already no data set, and a document made from it still fits
// the document limit.
inline constexpr std::size_t kInputLimit = std::size_t{64} << 20;

// The text of the input up to and including its first NUL, if any: a
// regular file up to the size it had when opened, anything else (a pipe, a
// device) up to kInputLimit bytes. kTooLong for a regular file larger than
// kInputLimit, before anything is read, or a stream that goes on past it;
// kRefused when it cannot be read.
InputStatus ReadDataText(InputFile& input, std::string& text);

}  // namespace kestrum::cli
