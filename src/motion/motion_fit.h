// Fits velocity, acceleration and friction to a series of positions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "motion/move_type.h"

namespace kestrum {

// Step is int32_t for whole positions, whose differences wrap modulo 2^32,
// and double for decimal positions.
template <typename Step>
struct BasicMotionFit {
  std::vector<Step> vel;      // n-1 first differences
  std::vector<Step> acc;      // n-2 second differences (empty when n = 2)
  std::vector<float> mul;     // n-2 velocity ratios (empty when n = 2)
  std::vector<float> moment;  // n-1 per-step initial-velocity estimates; empty for a constant move
  float velocity = 0;
  float friction = 1;
  float accel = 0;
};

using MotionFit = BasicMotionFit<int32_t>;
using DecimalMotionFit = BasicMotionFit<double>;

// A constant move needs 2 positions, the other move types 3.
bool HasEnoughData(std::size_t count, MoveType move);

// Empty when there is not enough data. Move types other than 0 and 1 fit as constant.
std::optional<MotionFit> FitMotion(std::span<const int32_t> positions, MoveType move);

// The same formulas on real differences, each rounded to double.
std::optional<DecimalMotionFit> FitMotion(std::span<const double> positions, MoveType move);

}  // namespace kestrum
