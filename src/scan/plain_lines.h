// Positions of a text of plain lines, read without the token table.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kestrum {

// The positions that scanning and extraction give for a text, up to its first
// NUL, made only of digits, "-", CR and LF and holding no more tokens than a
// list keeps; empty for any other text. Such a text has four kinds of token
// (a number, a minus sign, a line break run with or without an LF) and every
// one of its bytes may follow any token.
std::optional<std::vector<int32_t>> PlainLinePositions(const char* text);

}  // namespace kestrum
