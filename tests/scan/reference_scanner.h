// A literal, unoptimised transcription of the token automaton, kept as the
// oracle the fast scanner is compared with. Quadratic on long failing runs.
#pragma once

#include <string>
#include <vector>

#include "scan_tokens.h"

namespace kestrum::testing {

// Every token of the NUL-terminated text, uncut and without a count limit.
std::vector<Token> ReferenceScan(const char* text);

// The tokens a list keeps of them: at most kMaxTokens, texts of at most
// kTextSlotSize - 1 characters; a cut whitespace run that lost its LFs ends in one.
std::vector<Token> WithListLimits(std::vector<Token> tokens);

}  // namespace kestrum::testing
