// Picks the positions (numbers that begin the text or a line) out of a token list.
#pragma once

#include <cstdint>
#include <vector>

#include "scan/positions.h"
#include "scan/token_list.h"

namespace kestrum {

// The positions in text order, valued as the reading says; never more than
// the list has tokens. Whether tokens were cut is left to the caller.
Positions ExtractPositions(const TokenList& list, PositionReading reading);

// The decimal places written in a number's text: the digits after its point.
int DecimalPlaces(const char* text);

// Decimal integer prefix of s with 32-bit wrap-around.
int32_t Int(const char* s);

// The value of the digits and the one "." that begin s, correctly rounded; an
// exponent is not read, as Int reads none. No digits give 0.
double DecimalPrefix(const char* s);

}  // namespace kestrum
