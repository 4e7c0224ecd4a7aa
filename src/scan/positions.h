// The positions of a data text, read once: everything after the scan works
// on this one type, whichever way the numbers were read.
#pragma once

#include <vector>

namespace kestrum {

// How a data text's numbers are valued.
enum class PositionReading {
  kWholePixels,  // the integer prefix of each number, in 32-bit wrapping arithmetic
  kDecimals,     // the whole decimal text of each number ("12.75", "-0.5")
};

struct Positions {
  PositionReading reading = PositionReading::kWholePixels;
  // In text order. Whole pixels hold 32-bit integers exactly, and their
  // differences wrap as 32-bit integers do.
  std::vector<double> values;
  // Read as decimals, the places written for each value ("12.34" has 2);
  // empty for whole pixels, which are written to the pixel.
  std::vector<int> places;
  // The text held more tokens than a scan keeps, so the positions after the
  // kept tokens are lost.
  bool cut = false;
  // Read as whole pixels, some number was written with a fraction, which the
  // reading dropped.
  bool fractions_cut = false;
};

}  // namespace kestrum
