/*
 * Copies the scanner's results into plain values that tests can compare and print. Scan reads the
 * token list out by index, so the returned tokens outlive the list they came from. GoogleTest
 * finds PrintTo by argument-dependent lookup when a comparison fails.
 */
#include "scan_tokens.h"

#include <cstdio>

#include "scan/read_positions.h"

namespace kestrum::testing {

void PrintTo(const Token& token, std::ostream* os) {
  *os << '{' << token.kind << ", \"" << Escaped(token.text) << "\"}";
}

std::vector<Token> TokensOf(const TokenList& list) {
  std::vector<Token> tokens;
  for (int32_t i = 0; i < TokenCount(list); ++i) {
    tokens.push_back({TokenKind(list, i), TokenText(list, i)});
  }
  return tokens;
}

std::vector<Token> Scan(const std::string& text) { return TokensOf(ScanTokens(text)); }

std::vector<int32_t> AsWhole(const std::vector<double>& values) {
  std::vector<int32_t> whole;
  for (const double value : values) whole.push_back(static_cast<int32_t>(value));
  return whole;
}

std::vector<int32_t> WholePositions(const std::string& text) {
  return AsWhole(ReadPositions(text, PositionReading::kWholePixels).values);
}

std::vector<double> DecimalPositions(const std::string& text) {
  return ReadPositions(text, PositionReading::kDecimals).values;
}

std::string Escaped(const std::string& bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    // The backslash is escaped as well, so the four characters \x0A print as \x5Cx0A and cannot be
    // mistaken for a newline byte, which prints as \x0A.
    if (u >= 0x20 && u < 0x7F && c != '\\') {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      out += hex;
    }
  }
  return out;
}

}  // namespace kestrum::testing
