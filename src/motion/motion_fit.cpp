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

// Two's-complement difference modulo 2^32, without signed overflow.
int32_t Difference(int32_t later, int32_t earlier) {
  return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

// Decimal positions: the difference in extended precision, stored as double.
double Difference(double later, double earlier) {
  return static_cast<double>(Widen(later) - Widen(earlier));
}

template <typename Step>
std::vector<Step> Differences(std::span<const Step> values) {
  std::vector<Step> out;
  out.reserve(values.size());
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    out.push_back(Difference(values[i + 1], values[i]));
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

template <typename Step>
std::vector<float> Ratios(const std::vector<Step>& vel, Extended epsilon) {
  std::vector<float> out;
  out.reserve(vel.size());
  for (std::size_t i = 0; i + 1 < vel.size(); ++i) {
    out.push_back(Store(Widen(vel[i + 1]) / (Widen(vel[i]) + epsilon)));
  }
  return out;
}

template <typename Step>
void FitFrictioned(BasicMotionFit<Step>& fit) {
  fit.friction = Mean(fit.mul);
  fit.moment.reserve(fit.vel.size());
  std::vector<double> powers(fit.vel.size());
  WholePowers(static_cast<double>(fit.friction), powers);
  for (std::size_t i = 0; i < fit.vel.size(); ++i) {
    // A power beyond the double range is infinite and makes the estimate 0.
    fit.moment.push_back(Store(Widen(fit.vel[i]) * (1 / (Widen(powers[i]) + kEpsilon16))));
  }
  const Extended mean = Widen(RunningSum(fit.moment)) / Widen(fit.moment.size());
  fit.velocity = Store(mean + kEpsilon8);
  fit.accel = 0;
}

template <typename Step>
void FitAccelerated(BasicMotionFit<Step>& fit) {
  fit.friction = 1;
  fit.accel = Mean(fit.acc);
  fit.moment.reserve(fit.vel.size());
  for (std::size_t i = 0; i < fit.vel.size(); ++i) {
    fit.moment.push_back(Store(Widen(fit.vel[i]) - Widen(i + 1) * Widen(fit.accel)));
  }
  fit.velocity = Mean(fit.moment);
}

template <typename Step>
void FitConstant(BasicMotionFit<Step>& fit) {
  fit.velocity = Mean(fit.vel);
  fit.friction = 1;
  fit.accel = 0;
}

template <typename Step>
std::optional<BasicMotionFit<Step>> Fit(std::span<const Step> positions, MoveType move) {
  if (!HasEnoughData(positions.size(), move)) return std::nullopt;
  BasicMotionFit<Step> fit;
  fit.vel = Differences(positions);
  fit.acc = Differences(std::span<const Step>(fit.vel));
  // The frictioned fit averages ratios taken with the smaller epsilon.
  fit.mul = Ratios(fit.vel, move == kFrictioned ? kEpsilon16 : kEpsilon8);
  switch (move) {
    case kFrictioned:
      FitFrictioned(fit);
      break;
    case kAccelerated:
      FitAccelerated(fit);
      break;
    default:
      FitConstant(fit);
      break;
  }
  return fit;
}

}  // namespace

bool HasEnoughData(std::size_t count, MoveType move) {
  return count > 2 || (count == 2 && move == kConstant);
}

std::optional<MotionFit> FitMotion(std::span<const int32_t> positions, MoveType move) {
  return Fit(positions, move);
}

std::optional<DecimalMotionFit> FitMotion(std::span<const double> positions, MoveType move) {
  return Fit(positions, move);
}

}  // namespace kestrum
