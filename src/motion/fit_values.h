#pragma once

namespace kestrum {

// The three controller values the engine applies.
struct FitValues {
  float velocity = 0;
  float accel = 0;
  float friction = 1;
};

}  // namespace kestrum
