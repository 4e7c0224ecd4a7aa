// The binary ".adp" positions file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/subfile.h"

namespace kestrum {

// Count, 124 filler bytes 0x2A, then per record Index, MoveType, Length and
// the Length text bytes; integers little-endian.
std::string WritePositionsFile(std::span<const TSubfile> subfiles);

// Empty when the bytes are not a sound positions file: a count below 1, a
// negative Length or one beyond the end, a text without its terminating NUL.
std::optional<std::vector<TSubfile>> ReadPositionsFile(std::string_view bytes);

// The header and the first record's three integers: enough to tell whether
// the rest is worth reading.
inline constexpr std::size_t kPositionsFileStartSize = 140;

// False when the first kPositionsFileStartSize bytes cannot begin a sound
// file of at most max_size bytes: too short, a count below 1 or more records
// than fit, a first Length below 1 or beyond the end.
bool StartFitsSize(std::string_view start, std::uint64_t max_size);

}  // namespace kestrum
