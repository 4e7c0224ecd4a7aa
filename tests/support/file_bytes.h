// Whole files as bytes, for setting up and checking what a test touches.
#pragma once

#include <string>
#include <string_view>

namespace kestrum {

void WriteFile(const std::string& path, std::string_view bytes);
// Empty when the file cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace kestrum
