// The binary ".adp" positions file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/subfile.h"

namespace kestrum {

// Count, 124 filler bytes 0x2A, then per record Index, MoveType, Length and
// the Length text bytes; integers little-endian.
std::string WritePositionsFile(std::span<const Subfile> subfiles);

// Empty when the bytes are not a sound positions file: a count below 1, a
// negative Length or one beyond the end, a text without its terminating NUL.
std::optional<std::vector<Subfile>> ReadPositionsFile(std::string_view bytes);

}  // namespace kestrum
