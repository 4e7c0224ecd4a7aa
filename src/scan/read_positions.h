// Data text to positions: the scan and the extraction behind one call.
#pragma once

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

}  // namespace kestrum
