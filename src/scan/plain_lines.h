// Positions of a text of plain lines, read without the token table.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrum {

struct PlainPositions {
  std::vector<double> positions;  // whole, as Positions holds them
  bool tokens_left_over;          // beyond those a list keeps
};

// What scanning and extraction give for a text, up to its first NUL or its
// end, made only of digits, "-", CR and LF; empty for any other text. Such a
// text has four kinds of token (a number, a minus sign, a line break run with
// or without an LF) and every one of its bytes may follow any token, so any
// text left after a full list holds a token.
std::optional<PlainPositions> PlainLinePositions(std::string_view text);

// How many positions PlainLinePositions gives, without keeping them.
std::optional<std::size_t> PlainLineCount(std::string_view text);

}  // namespace kestrum
