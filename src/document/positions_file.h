// The binary ".adp" positions file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/subfile.h"

namespace kestrum {

// The layout is in document/adp_format.h.
std::string WritePositionsFile(std::span<const Subfile> subfiles);

// Empty when the bytes are not a sound positions file: a count below 1, a
// negative Length or one beyond the end, a text without its terminating NUL.
std::optional<std::vector<Subfile>> ReadPositionsFile(std::string_view bytes);

}  // namespace kestrum
