// Data text to positions: the scan and the extraction behind one call.
#pragma once

#include <cstddef>
#include <string>

#include "scan/positions.h"
#include "scan/token_list.h"

namespace kestrum {

// The positions of the text up to its first NUL.
Positions ReadPositions(const std::string& text, PositionReading reading);

// How many positions the text up to its first NUL holds, however they are read.
std::size_t CountPositions(const char* text);

// The tokens of the text up to its first NUL, in a table each thread keeps
// for every scan (it is far too big for the stack). Valid until the thread's
// next scan.
const TokenList& ScanTokens(const std::string& text);

// Whether the text holds more tokens than a scan keeps, as ReadPositions
// tells in Positions::cut, found by a scan of its own.
bool HoldsMoreTokens(const std::string& text);

}  // namespace kestrum
