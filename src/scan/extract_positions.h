// Picks the positions (numbers that begin the text or a line) out of a token list.
#pragma once

#include <cstdint>
#include <vector>

#include "scan/token_list.h"

namespace kestrum {

// The positions in text order; never more than the list has tokens.
std::vector<int32_t> ExtractPositions(const TokenList& list);

// Decimal integer prefix of s with 32-bit wrap-around.
int32_t Int(const char* s);

}  // namespace kestrum
