// Numbers with exactly two decimals, for coordinates in drawings.
#pragma once

namespace kestrum {

// Room the text of any double needs: the 309 digits of the largest, a sign,
// the point and two decimals.
inline constexpr int kMaxTwoDecimalsChars = 313;

// Writes at out, which has room for kMaxTwoDecimalsChars, the text
// std::to_chars(fixed, 2) gives for the value and returns its end: correctly
// rounded, ties to even, "-" before every negative value (-0 and those that
// round to zero too), "inf" and "nan" as it writes them. Below 2^53 the
// digits come from integer arithmetic on the value's bits, several times
// faster; bytes past the end, within the room, may be overwritten.
char* WriteTwoDecimals(char* out, double value);

}  // namespace kestrum
