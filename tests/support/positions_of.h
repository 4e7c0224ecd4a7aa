// Positions for tests, as the scanner would read them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "scan/positions.h"

namespace kestrum {

inline Positions WholePixels(const std::vector<int32_t>& values) {
  Positions positions;
  positions.values.assign(values.begin(), values.end());
  return positions;
}

// With no places given, every value counts as written to the pixel.
inline Positions Decimals(std::vector<double> values, std::vector<int> places = {}) {
  Positions positions;
  positions.reading = PositionReading::kDecimals;
  positions.values = std::move(values);
  positions.places = std::move(places);
  return positions;
}

// Whole positions and their differences as the integers they hold.
inline std::vector<int32_t> AsIntegers(const std::vector<double>& values) {
  std::vector<int32_t> integers;
  integers.reserve(values.size());
  for (const double value : values) integers.push_back(static_cast<int32_t>(value));
  return integers;
}

}  // namespace kestrum
