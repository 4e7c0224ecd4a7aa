// Picks the positions (numbers that begin the text or a line) out of a token list.
#pragma once

#include <array>
#include <cstdint>

#include "scan/token_list.h"

namespace kestrum {

inline constexpr int PositionCapacity = 4096;
using TPositions = std::array<int32_t, PositionCapacity>;

// Fills positions in text order and returns how many were found.
int32_t ExtractPositions(const TTokenList& list, TPositions& positions);

// Decimal integer prefix of s with 32-bit wrap-around.
int32_t Int(const char* s);

}  // namespace kestrum
