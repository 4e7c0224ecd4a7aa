// Standard output and error, as bytes.
#pragma once

#include <string_view>

namespace kestrum::cli {

// Writes the bytes unchanged to standard output.
void Print(std::string_view bytes);

// Writes the text, the detail (a file name, most often) with its control
// characters escaped as ShownFileName escapes them, and a newline to
// standard error.
void Complain(std::string_view text, std::string_view detail = {});

}  // namespace kestrum::cli
