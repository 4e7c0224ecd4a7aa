// Runs the scanner on a heap-allocated list and returns its tokens as values.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "scan/token_list.h"

namespace kestrum::testing {

struct Token {
  std::string kind;
  std::string text;
  bool operator==(const Token&) const = default;
};

void PrintTo(const Token& token, std::ostream* os);

// The text is scanned up to its first NUL.
std::vector<Token> TokensOf(const TokenList& list);
std::vector<Token> Scan(const std::string& text);
// The positions read as whole pixels, as the integers they are, and as decimals.
std::vector<int32_t> WholePositions(const std::string& text);
std::vector<double> DecimalPositions(const std::string& text);
std::vector<int32_t> AsWhole(const std::vector<double>& values);

// Printable form of arbitrary bytes for failure messages.
std::string Escaped(const std::string& bytes);

}  // namespace kestrum::testing
