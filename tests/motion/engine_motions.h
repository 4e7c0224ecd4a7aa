// Motions made in the engine's single-precision arithmetic and recorded the
// ways a maker can read them off, for checking fits against known values.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "motion/move_type.h"

namespace kestrum {

enum class Recording { kTruncated, kRounded, kDecimals };

inline std::string RecordingName(Recording recording) {
  switch (recording) {
    case Recording::kTruncated: return "truncated";
    case Recording::kRounded: return "rounded";
    case Recording::kDecimals: return "decimals";
  }
  return "?";
}

struct EngineMotion {
  MoveType move = MoveType::kConstant;
  float start = 0;
  float velocity = 0;
  float accel = 0;
  float friction = 1;
  int steps = 0;
};

// The double nearest the recorded text of an engine position.
inline double Record(float pos, Recording recording) {
  switch (recording) {
    case Recording::kTruncated: return std::trunc(pos);
    case Recording::kRounded: return std::round(pos);
    case Recording::kDecimals: return std::round(static_cast<double>(pos) * 100) / 100;
  }
  return pos;
}

// Per tick: the velocity on the first tick, then the accel, the friction, and pos += vel.
inline std::vector<double> RecordedPositions(const EngineMotion& motion, Recording recording) {
  float pos = motion.start;
  float vel = 0;
  std::vector<double> positions{Record(pos, recording)};
  for (int k = 1; k <= motion.steps; ++k) {
    if (k == 1) vel += motion.velocity;
    vel += motion.accel;
    vel *= motion.friction;
    pos += vel;
    positions.push_back(Record(pos, recording));
  }
  return positions;
}

// Slides, thrown objects, jumps and walks, in both directions, 10 to 80 steps.
class MotionGenerator {
 public:
  explicit MotionGenerator(uint32_t seed) : random_(seed) {}

  EngineMotion Next() {
    EngineMotion motion;
    motion.start = static_cast<float>(std::floor(Uniform(-200, 200)));
    motion.steps = 10 + static_cast<int>(random_() % 71);
    const float direction = random_() % 2 == 0 ? 1.0f : -1.0f;
    switch (random_() % 4) {
      case 0:  // slide
        motion.move = MoveType::kFrictioned;
        motion.velocity = Uniform(10, 20);
        motion.friction = Uniform(0.8, 0.95);
        break;
      case 1:  // thrown object
        motion.move = MoveType::kFrictioned;
        motion.velocity = Uniform(3, 8);
        motion.friction = Uniform(0.95, 0.99);
        break;
      case 2:  // jump
        motion.move = MoveType::kAccelerated;
        motion.velocity = Uniform(-10, -5);
        motion.accel = Uniform(0.3, 0.6);
        break;
      default:  // walk
        motion.velocity = Uniform(1, 8);
        break;
    }
    motion.velocity *= direction;
    motion.accel *= direction;
    return motion;
  }

 private:
  // The same values on every standard library, unlike std::uniform_real_distribution.
  float Uniform(double low, double high) {
    return static_cast<float>(low + (high - low) * (random_() / 4294967296.0));
  }

  std::mt19937 random_;
};

}  // namespace kestrum
