// Data text to positions: the scan and the extraction behind one call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scan/token_list.h"

namespace kestrum {

// The tokens of the text up to its first NUL, in a table each thread keeps
// for every scan (it is far too big for the stack). Valid until the thread's
// next scan.
const TokenList& ScanTokens(const std::string& text);

// The positions of the text up to its first NUL.
std::vector<int32_t> ReadPositions(const std::string& text);

// How many positions ReadPositions gives for the text up to its first NUL.
std::size_t CountPositions(const char* text);

// The same positions valued by their whole decimal texts ("12.75", "-0.5").
std::vector<double> ReadDecimalPositions(const std::string& text);

// Whether the text holds more tokens than a scan keeps, so that the positions
// after the kept tokens are lost. Scans a text of more than kMaxTokens
// characters again.
bool HoldsMoreTokens(const std::string& text);

// ReadPositions and ReadDecimalPositions that also set `cut` to what
// HoldsMoreTokens tells, without a second scan of the kept tokens.
std::vector<int32_t> ReadPositions(const std::string& text, bool& cut);
std::vector<double> ReadDecimalPositions(const std::string& text, bool& cut);

}  // namespace kestrum
