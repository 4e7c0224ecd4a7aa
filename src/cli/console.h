// Standard output and error, as bytes.
#pragma once

#include <string_view>

namespace kestrum::cli {

// Writes the bytes unchanged to standard output.
void Print(std::string_view bytes);

// Writes the parts and a newline to standard error.
void Complain(std::string_view text, std::string_view detail = {});

}  // namespace kestrum::cli
