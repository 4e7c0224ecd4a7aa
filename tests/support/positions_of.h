// Positions for tests, as the scanner would read them.
#pragma once

#include <cstdint>
#include <vector>

#include "scan/positions.h"

namespace kestrum {

inline Positions WholePixels(const std::vector<int32_t>& values) {
  return {PositionReading::kWholePixels, {values.begin(), values.end()}, false};
}

inline Positions Decimals(std::vector<double> values) {
  return {PositionReading::kDecimals, std::move(values), false};
}

// Whole positions and their differences as the integers they hold.
inline std::vector<int32_t> AsIntegers(const std::vector<double>& values) {
  std::vector<int32_t> integers;
  integers.reserve(values.size());
  for (const double value : values) integers.push_back(static_cast<int32_t>(value));
  return integers;
}

}  // namespace kestrum
