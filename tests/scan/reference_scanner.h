// A literal, unoptimised transcription of the token automaton, kept as the
// oracle the fast scanner is compared with. Quadratic on long failing runs.
#pragma once

#include <string>
#include <vector>

#include "scan_tokens.h"

namespace kestrum::testing {

// Every token of the NUL-terminated text, uncut and without a count limit.
std::vector<Token> ReferenceScan(const char* text);

}  // namespace kestrum::testing
