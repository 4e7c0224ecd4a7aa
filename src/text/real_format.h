// How numbers reach the screen.
#pragma once

#include <cstdint>
#include <string>

namespace kestrum {

// The general real format: 15 significant digits, fixed notation for decimal
// exponents -3 to 15, otherwise scientific with "E" and no plus sign.
// Infinities and NaN, which no fit produces, are written "INF", "-INF", "NAN".
std::string FormatReal(float value, char separator);
// The same, appended to out: long texts then need no string of their own.
void AppendReal(std::string& out, float value, char separator);
// The same procedure for doubles (decimal positions and their differences);
// a float widened to double gives the float's text, a whole number its digits.
std::string FormatReal(double value, char separator);
void AppendReal(std::string& out, double value, char separator);

// The same texts written at out, which has room for kMaxRealChars; the end of
// the text is returned. Long outputs write many numbers into one buffer so.
// The digits go in fixed-size blocks: bytes past the end, within the room,
// may be overwritten.
inline constexpr int kMaxRealChars = 32;
char* WriteReal(char* out, float value, char separator);
char* WriteReal(char* out, double value, char separator);

// Plain decimal integer.
std::string FormatInt(int32_t value);
void AppendInt(std::string& out, int32_t value);
// Written at out, which has room for kMaxIntChars ("-2147483648").
inline constexpr int kMaxIntChars = 11;
char* WriteInt(char* out, int32_t value);

}  // namespace kestrum
