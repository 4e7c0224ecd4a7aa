// An interval's ends are decimals, which floats rarely hit: each end is kept
// as an integer M over 2 * 10^d, and a float c is compared with it through
// c * 2 * 10^d. That product has the 24 bits of c and those of 5^d: double
// holds it exactly for d <= 12, extended precision for d <= 17. Extended, not
// long double, rounds the larger ends alike on every platform.
#include "motion/step_intervals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "motion/float_steps.h"
#include "numeric/extended.h"

namespace kestrum {
namespace {

constexpr int kMaxPlaces = 17;
constexpr int kMaxDoublePlaces = 12;
constexpr double kMaxDoubleInteger = 0x1p53;
constexpr double kMaxWholePixelFloat = 0x1p22;
constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// 10^places, exact for places <= kMaxPlaces.
uint64_t PowerOfTen(int places) {
  uint64_t power = 1;
  for (int i = 0; i < places; ++i) power *= 10;
  return power;
}

// The real number twice_scaled / scale, where scale is 2 * 10^places;
// closed or open. Real holds both and their products with a float exactly.
template <typename Real>
struct End {
  Real twice_scaled;
  Real scale;
  bool closed;

  // The sign of c - end.
  int Compare(float c) const {
    const Real scaled = c * scale;
    return scaled < twice_scaled ? -1 : scaled > twice_scaled ? 1 : 0;
  }

  // A float next to the end or at it.
  float Near() const {
    const double value = static_cast<double>(twice_scaled) / static_cast<double>(scale);
    return std::clamp(static_cast<float>(value), -kLargest, kLargest);
  }

  bool HasAtOrAbove(float c) const {
    const int sign = Compare(c);
    return sign > 0 || (sign == 0 && closed);
  }

  bool HasAtOrBelow(float c) const {
    const int sign = Compare(c);
    return sign < 0 || (sign == 0 && closed);
  }
};

// The smallest finite float at or above the end; +infinity when none is.
template <typename Real>
float LowestAbove(const End<Real>& low) {
  float c = low.Near();
  if (low.Compare(c) == 0) return low.closed ? c : StepFloat(c, 1);
  while (c > -kLargest && low.HasAtOrAbove(StepFloat(c, -1))) c = StepFloat(c, -1);
  while (!low.HasAtOrAbove(c)) {
    if (c == kLargest) return kInfinity;
    c = StepFloat(c, 1);
  }
  return c;
}

// The largest finite float at or below the end; -infinity when none is.
template <typename Real>
float HighestBelow(const End<Real>& high) {
  float c = high.Near();
  if (high.Compare(c) == 0) return high.closed ? c : StepFloat(c, -1);
  while (c < kLargest && high.HasAtOrBelow(StepFloat(c, 1))) c = StepFloat(c, 1);
  while (!high.HasAtOrBelow(c)) {
    if (c == -kLargest) return -kInfinity;
    c = StepFloat(c, -1);
  }
  return c;
}

// The interval of the written value of n units, units_per_pixel to the pixel.
template <typename Real>
StepInterval IntervalOf(Real n, Real units_per_pixel, Recording recording) {
  const auto end = [units_per_pixel](Real twice_scaled, bool closed) {
    return End<Real>{twice_scaled, 2 * units_per_pixel, closed};
  };
  const auto interval = [](const End<Real>& low, const End<Real>& high) {
    return StepInterval{LowestAbove(low), HighestBelow(high)};
  };
  switch (recording) {
    case Recording::kRounded:
      return interval(end(2 * n - 1, true), end(2 * n + 1, true));
    case Recording::kFloored:
      return interval(end(2 * n, true), end(2 * n + 2, false));
    case Recording::kTruncated:
      if (n > 0) return interval(end(2 * n, true), end(2 * n + 2, false));
      if (n < 0) return interval(end(2 * n - 2, false), end(2 * n, true));
      return interval(end(-2, false), end(2, false));
  }
  return interval(end(2 * n - 1, true), end(2 * n + 1, true));
}

// Whole pixels below 2^22, as most recordings are: n, n +- 1/2 and n +- 1 are
// floats themselves, so each end is its own float or the one beside it.
StepInterval WholePixelInterval(float n, Recording recording) {
  const auto below = [](float x) { return StepFloat(x, -1); };
  const auto above = [](float x) { return StepFloat(x, 1); };
  switch (recording) {
    case Recording::kRounded:
      return {n - 0.5f, n + 0.5f};
    case Recording::kFloored:
      return {n, below(n + 1)};
    case Recording::kTruncated:
      if (n > 0) return {n, below(n + 1)};
      if (n < 0) return {above(n - 1), n};
      return {above(-1), below(1)};
  }
  return {n - 0.5f, n + 0.5f};
}

StepInterval IntervalOf(double position, int places, Recording recording) {
  if (!std::isfinite(position)) return {kInfinity, -kInfinity};
  if (places <= 0 && std::fabs(position) < kMaxWholePixelFloat) {
    return WholePixelInterval(static_cast<float>(std::nearbyint(position)), recording);
  }
  places = std::clamp(places, 0, kMaxPlaces);
  const uint64_t units_per_pixel = PowerOfTen(places);
  // Exact below 2^51 units, as the double is within half a unit in 2^52 of them.
  const double units = std::nearbyint(position * static_cast<double>(units_per_pixel));
  if (places <= kMaxDoublePlaces && std::fabs(units) < kMaxDoubleInteger / 4) {
    return IntervalOf(units, static_cast<double>(units_per_pixel), recording);
  }
  return IntervalOf(static_cast<Extended>(units), static_cast<Extended>(units_per_pixel),
                    recording);
}

}  // namespace

std::string_view RecordingName(Recording recording) {
  return kRecordingNames[static_cast<std::size_t>(recording)];
}

std::optional<Recording> ParseRecording(std::string_view name) {
  for (std::size_t i = 0; i < kRecordingNames.size(); ++i) {
    if (kRecordingNames[i] == name) return static_cast<Recording>(i);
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
