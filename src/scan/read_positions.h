// Data text to positions: the scan and the extraction behind one call.
#pragma once

#include <cstddef>
#include <string_view>

#include "scan/positions.h"
#include "scan/token_list.h"

namespace kestrum {

// Each takes the text up to its first NUL or its end, whichever comes first.

// The positions of the text.
Positions ReadPositions(std::string_view text, PositionReading reading);

// How many positions the text holds, however they are read.
std::size_t CountPositions(std::string_view text);

// The tokens of the text, in a table each thread keeps for every scan (it is
// far too big for the stack). Valid until the thread's next scan.
const TokenList& ScanTokens(std::string_view text);

// Whether the text holds more tokens than a scan keeps, as ReadPositions
// tells in Positions::cut, found by a scan of its own.
bool HoldsMoreTokens(std::string_view text);

}  // namespace kestrum
