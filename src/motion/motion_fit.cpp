#include "motion/motion_fit.h"

#include "numeric/extended.h"
#include "numeric/whole_power.h"

namespace kestrum {
namespace {

// Every operation of the fit runs in extended precision; values are rounded
// to float only where they are stored. The double constants are widened
// exactly (not 1e-8L).
constexpr Extended kEpsilon8 = 1e-8;
constexpr Extended kEpsilon16 = 1e-16;

template <typename T>
Extended Widen(T value) {
  return static_cast<Extended>(value);
}

float Store(Extended value) { return static_cast<float>(value); }

// Two's-complement difference modulo 2^32, without signed overflow; the
// values are whole 32-bit numbers.
double WholeDifference(double later, double earlier) {
  const auto difference = static_cast<uint32_t>(static_cast<int32_t>(later)) -
                          static_cast<uint32_t>(static_cast<int32_t>(earlier));
  return static_cast<int32_t>(difference);
}

// The difference in extended precision, stored as double.
double DecimalDifference(double later, double earlier) {
  return static_cast<double>(Widen(later) - Widen(earlier));
}

std::vector<double> Differences(const std::vector<double>& values, PositionReading reading) {
  const auto difference =
      reading == PositionReading::kWholePixels ? WholeDifference : DecimalDifference;
  std::vector<double> out;
  out.reserve(values.size());
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    out.push_back(difference(values[i + 1], values[i]));
  }
  return out;
}

// The total is rounded to float after every addition.
template <typename T>
float RunningSum(const std::vector<T>& values) {
  float total = 0;
  for (const T value : values) total = Store(Widen(total) + Widen(value));
  return total;
}

template <typename T>
float Mean(const std::vector<T>& values) {
  return Store(Widen(RunningSum(values)) / Widen(values.size()));
}

std::vector<float> Ratios(const std::vector<double>& vel, Extended epsilon) {
  std::vector<float> out;
  out.reserve(vel.size());
  for (std::size_t i = 0; i + 1 < vel.size(); ++i) {
    out.push_back(Store(Widen(vel[i + 1]) / (Widen(vel[i]) + epsilon)));
  }
  return out;
}

FitValues FitFrictioned(StepSeries& steps) {
  FitValues values;
  values.friction = Mean(steps.mul);
  steps.moment.reserve(steps.vel.size());
  std::vector<double> powers(steps.vel.size());
  WholePowers(static_cast<double>(values.friction), powers);
  for (std::size_t i = 0; i < steps.vel.size(); ++i) {
    // A power beyond the double range is infinite and makes the estimate 0.
    steps.moment.push_back(Store(Widen(steps.vel[i]) * (1 / (Widen(powers[i]) + kEpsilon16))));
  }
  const Extended mean = Widen(RunningSum(steps.moment)) / Widen(steps.moment.size());
  values.velocity = Store(mean + kEpsilon8);
  values.accel = 0;
  return values;
}

FitValues FitAccelerated(StepSeries& steps) {
  FitValues values;
  values.friction = 1;
  values.accel = Mean(steps.acc);
  steps.moment.reserve(steps.vel.size());
  for (std::size_t i = 0; i < steps.vel.size(); ++i) {
    steps.moment.push_back(Store(Widen(steps.vel[i]) - Widen(i + 1) * Widen(values.accel)));
  }
  values.velocity = Mean(steps.moment);
  return values;
}

FitValues FitConstant(const StepSeries& steps) { return {Mean(steps.vel), 0, 1}; }

}  // namespace

bool HasEnoughData(std::size_t count, StoredMoveType move) {
  return count > 2 || (count == 2 && move.Type() == MoveType::kConstant);
}

std::optional<MotionFit> FitMotion(const Positions& positions, StoredMoveType move) {
  if (!HasEnoughData(positions.values.size(), move)) return std::nullopt;
  const MoveType type = move.FittedType();
  MotionFit fit;
  StepSeries& steps = fit.steps;
  steps.vel = Differences(positions.values, positions.reading);
  // Differences of differences are whole when the positions are.
  steps.acc = Differences(steps.vel, positions.reading);
  // The frictioned fit averages ratios taken with the smaller epsilon.
  steps.mul = Ratios(steps.vel, type == MoveType::kFrictioned ? kEpsilon16 : kEpsilon8);
  switch (type) {
    case MoveType::kFrictioned:
      fit.values = FitFrictioned(steps);
      break;
    case MoveType::kAccelerated:
      fit.values = FitAccelerated(steps);
      break;
    case MoveType::kConstant:
      fit.values = FitConstant(steps);
      break;
  }
  return fit;
}

}  // namespace kestrum
