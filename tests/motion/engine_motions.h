// Motions made in the engine's single-precision arithmetic and written down
// the ways a maker can record them, for checking fits against known values.
// Header-only: the motion tests and the bench programs share it.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "motion/fit_values.h"
#include "motion/move_type.h"
#include "motion/step_intervals.h"

namespace kestrum {

struct EngineMotion {
  MoveType move = MoveType::kConstant;
  float start = 0;
  float velocity = 0;
  float accel = 0;
  float friction = 1;
  int steps = 0;
};

// How a maker writes positions down: rounded, truncated or floored to whole
// pixels (places 0) or to a number of decimals.
struct Writing {
  Recording recording = Recording::kRounded;
  int places = 0;
};

inline std::string WritingName(const Writing& writing) {
  std::string name(RecordingName(writing.recording));
  return writing.places == 0 ? name + " pixels" : name + " to " + std::to_string(writing.places);
}

// The six ways the fits are checked against.
inline std::vector<Writing> AllWritings() {
  std::vector<Writing> writings;
  for (const int places : {0, 2}) {
    for (const Recording recording :
         {Recording::kRounded, Recording::kTruncated, Recording::kFloored}) {
      writings.push_back({recording, places});
    }
  }
  return writings;
}

// The double nearest the text of an engine position written to `places`
// decimals. A float times 10^places (places <= 2) is exact in double, so the
// cut is made on the float's exact value.
inline double Write(float pos, const Writing& writing) {
  const double scale = std::pow(10.0, writing.places);
  const double units = static_cast<double>(pos) * scale;
  switch (writing.recording) {
    case Recording::kRounded:
      return std::round(units) / scale;
    case Recording::kTruncated:
      return std::trunc(units) / scale;
    case Recording::kFloored:
      return std::floor(units) / scale;
  }
  return units / scale;
}

// The engine's positions: the first, then per tick the velocity on the first
// tick only, the accel, the friction, and pos += vel, all in float.
inline std::vector<float> EnginePositions(float start, const FitValues& values, std::size_t steps) {
  std::vector<float> positions{start};
  float pos = start;
  float vel = 0;
  for (std::size_t k = 1; k <= steps; ++k) {
    if (k == 1) vel += values.velocity;
    vel += values.accel;
    vel *= values.friction;
    pos += vel;
    positions.push_back(pos);
  }
  return positions;
}

inline FitValues ValuesOf(const EngineMotion& motion) {
  return {motion.velocity, motion.accel, motion.friction};
}

inline std::vector<double> RecordedPositions(const EngineMotion& motion, const Writing& writing) {
  std::vector<double> recorded;
  for (const float pos :
       EnginePositions(motion.start, ValuesOf(motion), static_cast<std::size_t>(motion.steps))) {
    recorded.push_back(Write(pos, writing));
  }
  return recorded;
}

inline std::vector<double> RecordedPositions(const EngineMotion& motion, Recording recording,
                                             int places = 0) {
  return RecordedPositions(motion, Writing{recording, places});
}

// The recorded positions with their intervals, as the fit takes them.
struct Recorded {
  std::vector<double> positions;
  std::vector<int> places;
  std::vector<StepInterval> intervals;
};

inline Recorded Record(const EngineMotion& motion, const Writing& writing) {
  Recorded recorded;
  recorded.positions = RecordedPositions(motion, writing);
  recorded.places.assign(recorded.positions.size(), writing.places);
  recorded.intervals = StepIntervals(recorded.positions, recorded.places, writing.recording);
  return recorded;
}

// Whether a position written down the given way can give the recorded value:
// rounding a position halfway between two values may give either.
inline bool WritesAs(float pos, double recorded, const Writing& writing) {
  if (Write(pos, writing) == recorded) return true;
  if (writing.recording != Recording::kRounded) return false;
  const double scale = std::pow(10.0, writing.places);
  const double units = static_cast<double>(pos) * scale;
  return units - std::floor(units) == 0.5 &&
         (std::floor(units) / scale == recorded || std::ceil(units) / scale == recorded);
}

// The steps whose replay of `values` from the first recorded position, written
// down the same way, gives the recorded text again: a check that shares
// nothing with the intervals.
inline std::size_t StepsWrittenAgain(const std::vector<double>& recorded, const FitValues& values,
                                     const Writing& writing) {
  if (recorded.empty()) return 0;
  const std::vector<float> replayed =
      EnginePositions(static_cast<float>(recorded[0]), values, recorded.size() - 1);
  std::size_t same = 0;
  for (std::size_t k = 1; k < recorded.size(); ++k) {
    if (WritesAs(replayed[k], recorded[k], writing)) ++same;
  }
  return same;
}

// Walks, falls, jumps, slides and throws that come to rest, and slow drifts,
// in both directions, from whole-pixel starts, 5 to 800 steps.
class MotionGenerator {
 public:
  explicit MotionGenerator(uint32_t seed) : random_(seed) {}

  EngineMotion Next() {
    EngineMotion motion;
    motion.start = static_cast<float>(std::floor(Uniform(-300, 300)));
    switch (random_() % 6) {
      case 0:  // walk or run
        motion.velocity = Uniform(0.5, 9);
        motion.steps = Steps(5, 800);
        break;
      case 1:  // fall from rest or from a small push
        motion.move = MoveType::kAccelerated;
        motion.velocity = Uniform(0, 2);
        motion.accel = Uniform(0.2, 0.9);
        motion.steps = Steps(5, 120);
        break;
      case 2: {  // jump, until a little after landing
        motion.move = MoveType::kAccelerated;
        motion.velocity = -Uniform(4, 14);
        motion.accel = Uniform(0.25, 0.9);
        const double landing = -2 * motion.velocity / motion.accel;
        motion.steps = static_cast<int>(landing * Uniform(0.5, 1.1)) + 5;
        break;
      }
      case 3:  // slow drift over a long time
        motion.move = MoveType::kAccelerated;
        motion.velocity = Uniform(-3, 3);
        motion.accel = Uniform(0.002, 0.05);
        motion.steps = Steps(100, 800);
        break;
      case 4:  // slide
        motion.move = MoveType::kFrictioned;
        motion.velocity = Uniform(5, 25);
        motion.friction = Uniform(0.8, 0.95);
        motion.steps = Steps(10, 800);
        break;
      default:  // thrown object rolling to rest
        motion.move = MoveType::kFrictioned;
        motion.velocity = Uniform(2, 10);
        motion.friction = Uniform(0.95, 0.995);
        motion.steps = Steps(30, 800);
        break;
    }
    if (random_() % 2 == 0) {
      motion.velocity = -motion.velocity;
      motion.accel = -motion.accel;
    }
    return motion;
  }

 private:
  // The same values on every standard library, unlike std::uniform_real_distribution.
  float Uniform(double low, double high) {
    return static_cast<float>(low + (high - low) * (random_() / 4294967296.0));
  }

  int Steps(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<uint32_t>(high - low + 1));
  }

  std::mt19937 random_;
};

}  // namespace kestrum
