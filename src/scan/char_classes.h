// Byte classes of the token automaton, as one lookup table.
#pragma once

#include <array>
#include <cstdint>

namespace kestrum::scan_detail {

enum CharClass : uint8_t {
  kWhitespace = 1,
  kLetter = 2,
  kDigit = 4,
  kIdentifierBody = 8,  // letter, digit or underscore
  kOperatorChar = 16,
  kFollower = 32,       // may stand after a token; includes the NUL that ends the text
  kStartsNoToken = 64,  // no kind's first character: skipped wherever it stands
};

constexpr std::array<uint8_t, 256> MakeCharClasses() {
  std::array<uint8_t, 256> classes{};
  for (int c = 0x20; c <= 0xBF; ++c) classes[c] |= kFollower;
  for (int c : {0x00, 0x09, 0x0A, 0x0C, 0x0D}) classes[c] |= kFollower;
  for (int c : {' ', '\t', '\n', '\r'}) classes[c] |= kWhitespace;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] |= kLetter | kIdentifierBody;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] |= kLetter | kIdentifierBody;
  for (int c = '0'; c <= '9'; ++c) classes[c] |= kDigit | kIdentifierBody;
  classes['_'] |= kIdentifierBody;
  for (int c : {'=', '+', '-', '*', '/', '(', ')', ';'}) classes[c] |= kOperatorChar;
  constexpr uint8_t kStarts = kWhitespace | kLetter | kDigit | kOperatorChar;
  for (int c = 0; c < 256; ++c) {
    if ((classes[c] & kStarts) == 0 && c != '.') classes[c] |= kStartsNoToken;
  }
  return classes;
}

inline constexpr std::array<uint8_t, 256> kCharClasses = MakeCharClasses();

constexpr bool IsClass(unsigned char c, CharClass cls) { return (kCharClasses[c] & cls) != 0; }

}  // namespace kestrum::scan_detail
