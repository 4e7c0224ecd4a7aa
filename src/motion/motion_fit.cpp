#include "motion/motion_fit.h"

#include <cmath>

namespace kestrum {
namespace {

// Every operation of the fit runs in extended precision; values are rounded
// to float only where they are stored.
using Extended = long double;

// The double constants, widened exactly (not 1e-8L).
constexpr Extended Epsilon8 = 1e-8;
constexpr Extended Epsilon16 = 1e-16;

template <typename T>
Extended Widen(T value) {
  return static_cast<Extended>(value);
}

float Store(Extended value) { return static_cast<float>(value); }

// Two's-complement difference modulo 2^32, without signed overflow.
int32_t WrappingDifference(int32_t later, int32_t earlier) {
  return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

std::vector<int32_t> Differences(std::span<const int32_t> values) {
  std::vector<int32_t> out;
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    out.push_back(WrappingDifference(values[i + 1], values[i]));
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

std::vector<float> Ratios(const std::vector<int32_t>& vel, Extended epsilon) {
  std::vector<float> out;
  for (std::size_t i = 0; i + 1 < vel.size(); ++i) {
    out.push_back(Store(Widen(vel[i + 1]) / (Widen(vel[i]) + epsilon)));
  }
  return out;
}

void FitFrictioned(TMotionFit& fit) {
  fit.Mul = Ratios(fit.Vel, Epsilon16);
  fit.Friction = Mean(fit.Mul);
  for (std::size_t i = 0; i < fit.Vel.size(); ++i) {
    // A power beyond the double range is infinite and makes the estimate 0.
    const double power = std::pow(static_cast<double>(fit.Friction), static_cast<double>(i + 1));
    fit.Moment.push_back(Store(Widen(fit.Vel[i]) * (1 / (Widen(power) + Epsilon16))));
  }
  const Extended mean = Widen(RunningSum(fit.Moment)) / Widen(fit.Moment.size());
  fit.Velocity = Store(mean + Epsilon8);
  fit.Accel = 0;
}

void FitAccelerated(TMotionFit& fit) {
  fit.Friction = 1;
  fit.Accel = Mean(fit.Acc);
  for (std::size_t i = 0; i < fit.Vel.size(); ++i) {
    fit.Moment.push_back(Store(Widen(fit.Vel[i]) - Widen(i + 1) * Widen(fit.Accel)));
  }
  fit.Velocity = Mean(fit.Moment);
}

void FitConstant(TMotionFit& fit) {
  fit.Velocity = Mean(fit.Vel);
  fit.Friction = 1;
  fit.Accel = 0;
}

}  // namespace

bool HasEnoughData(std::size_t count, TMoveType move) {
  return count > 2 || (count == 2 && move == mtConstant);
}

std::optional<TMotionFit> FitMotion(std::span<const int32_t> positions, TMoveType move) {
  if (!HasEnoughData(positions.size(), move)) return std::nullopt;
  TMotionFit fit;
  fit.Vel = Differences(positions);
  fit.Acc = Differences(fit.Vel);
  fit.Mul = Ratios(fit.Vel, Epsilon8);
  switch (move) {
    case mtFrictioned:
      FitFrictioned(fit);
      break;
    case mtAccelerated:
      FitAccelerated(fit);
      break;
    default:
      FitConstant(fit);
      break;
  }
  return fit;
}

}  // namespace kestrum
