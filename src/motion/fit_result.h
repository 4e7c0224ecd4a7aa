// Positions and a move type to the fit, the texts it is shown with and the
// state-controller text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "motion/motion_fit.h"
#include "motion/move_type.h"

namespace kestrum {

// The three results in the general real format.
struct FitTexts {
  std::string velocity;
  std::string accel;
  std::string friction;
};

struct FitResult {
  MotionFit fit;
  FitTexts shown;    // with the caller's decimal separator
  std::string code;  // always with ".", the only separator the engine reads
};

// Empty when there is not enough data for the move type.
std::optional<FitResult> FitAndDescribe(std::span<const int32_t> positions, MoveType move,
                                        std::string_view axis, char separator);

}  // namespace kestrum
