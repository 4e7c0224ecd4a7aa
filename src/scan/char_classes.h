// Byte classes of the token automaton, as one lookup table.
#pragma once

#include <array>
#include <cstdint>

namespace kestrum::scan_detail {

enum CharClass : uint8_t {
  Whitespace = 1,
  Letter = 2,
  Digit = 4,
  IdentifierBody = 8,  // letter, digit or underscore
  OperatorChar = 16,
  Follower = 32,  // may stand after a token; includes the NUL that ends the text
};

constexpr std::array<uint8_t, 256> MakeCharClasses() {
  std::array<uint8_t, 256> classes{};
  for (int c = 0x20; c <= 0xBF; ++c) classes[c] |= Follower;
  for (int c : {0x00, 0x09, 0x0A, 0x0C, 0x0D}) classes[c] |= Follower;
  for (int c : {' ', '\t', '\n', '\r'}) classes[c] |= Whitespace;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] |= Letter | IdentifierBody;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] |= Letter | IdentifierBody;
  for (int c = '0'; c <= '9'; ++c) classes[c] |= Digit | IdentifierBody;
  classes['_'] |= IdentifierBody;
  for (int c : {'=', '+', '-', '*', '/', '(', ')', ';'}) classes[c] |= OperatorChar;
  return classes;
}

inline constexpr std::array<uint8_t, 256> CharClasses = MakeCharClasses();

constexpr bool IsClass(unsigned char c, CharClass cls) { return (CharClasses[c] & cls) != 0; }

}  // namespace kestrum::scan_detail
