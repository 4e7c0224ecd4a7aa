// An interval's ends are decimals, which floats rarely hit: each end is kept
// as an integer M over 2 * 10^d, and a float c is compared with it through
// c * 2 * 10^d, which long double holds exactly for d <= 17 (24 bits of c
// and at most 40 of 5^d).
#include "motion/step_intervals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "motion/float_steps.h"

namespace kestrum {
namespace {

constexpr int kMaxPlaces = 17;
constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr std::array<std::pair<Recording, std::string_view>, 3> kRecordingNames{{
    {Recording::kRounded, "rounded"},
    {Recording::kTruncated, "truncated"},
    {Recording::kFloored, "floored"},
}};

// 10^places, exact for places <= kMaxPlaces.
long double PowerOfTen(int places) {
  uint64_t power = 1;
  for (int i = 0; i < places; ++i) power *= 10;
  return static_cast<long double>(power);
}

// The real number twice_scaled / scale, where scale is 2 * 10^places;
// closed or open.
struct End {
  long double twice_scaled;
  long double scale;
  bool closed;

  // The sign of c - end.
  int Compare(float c) const {
    const long double scaled = c * scale;
    return scaled < twice_scaled ? -1 : scaled > twice_scaled ? 1 : 0;
  }

  float Nearest() const {
    return std::clamp(static_cast<float>(twice_scaled / scale), -kLargest, kLargest);
  }
};

bool AtOrAbove(const End& low, float c) {
  const int sign = low.Compare(c);
  return sign > 0 || (sign == 0 && low.closed);
}

bool AtOrBelow(const End& high, float c) {
  const int sign = high.Compare(c);
  return sign < 0 || (sign == 0 && high.closed);
}

// The smallest finite float at or above the end; +infinity when none is.
float LowestAbove(const End& low) {
  float c = low.Nearest();
  while (c > -kLargest && AtOrAbove(low, StepFloat(c, -1))) c = StepFloat(c, -1);
  while (!AtOrAbove(low, c)) {
    if (c == kLargest) return kInfinity;
    c = StepFloat(c, 1);
  }
  return c;
}

// The largest finite float at or below the end; -infinity when none is.
float HighestBelow(const End& high) {
  float c = high.Nearest();
  while (c < kLargest && AtOrBelow(high, StepFloat(c, 1))) c = StepFloat(c, 1);
  while (!AtOrBelow(high, c)) {
    if (c == -kLargest) return -kInfinity;
    c = StepFloat(c, -1);
  }
  return c;
}

// The ends for the written value of n units, units_per_pixel to the pixel.
std::pair<End, End> Ends(long double n, long double units_per_pixel, Recording recording) {
  const auto end = [units_per_pixel](long double twice_scaled, bool closed) {
    return End{twice_scaled, 2 * units_per_pixel, closed};
  };
  switch (recording) {
    case Recording::kRounded: return {end(2 * n - 1, true), end(2 * n + 1, true)};
    case Recording::kFloored: return {end(2 * n, true), end(2 * n + 2, false)};
    case Recording::kTruncated:
      if (n > 0) return {end(2 * n, true), end(2 * n + 2, false)};
      if (n < 0) return {end(2 * n - 2, false), end(2 * n, true)};
      return {end(-2, false), end(2, false)};
  }
  return {end(2 * n - 1, true), end(2 * n + 1, true)};
}

StepInterval IntervalOf(double position, int places, Recording recording) {
  if (!std::isfinite(position)) return {kInfinity, -kInfinity};
  const long double units_per_pixel = PowerOfTen(std::clamp(places, 0, kMaxPlaces));
  // Exact below 2^51 units, as the double is within half a unit in 2^52 of them.
  const long double units = std::nearbyint(position * static_cast<double>(units_per_pixel));
  const auto [low, high] = Ends(units, units_per_pixel, recording);
  return {LowestAbove(low), HighestBelow(high)};
}

}  // namespace

std::string_view RecordingName(Recording recording) {
  for (const auto& [value, name] : kRecordingNames) {
    if (value == recording) return name;
  }
  return {};
}

std::optional<Recording> ParseRecording(std::string_view name) {
  for (const auto& [value, value_name] : kRecordingNames) {
    if (value_name == name) return value;
  }
  return std::nullopt;
}

std::vector<StepInterval> StepIntervals(std::span<const double> positions,
                                        std::span<const int> places, Recording recording) {
  std::vector<StepInterval> intervals;
  intervals.reserve(positions.size());
  for (std::size_t k = 0; k < positions.size(); ++k) {
    intervals.push_back(IntervalOf(positions[k], k < places.size() ? places[k] : 0, recording));
  }
  return intervals;
}

}  // namespace kestrum
