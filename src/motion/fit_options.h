// How one fit is made: its method, how the positions were written down, and
// which trigger the code's first block uses. The defaults give the classic
// results and texts.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "motion/step_intervals.h"

namespace kestrum {

enum class FitMethod {
  kClassic,  // the averages of the step series
  kBest,     // the values whose single-precision replay gives each position as it was written
};

// The trigger of the InitVel block.
enum class InitTrigger {
  kAnimElemTime,  // "!animelemtime(0)"
  kTimeZero,      // "Time = 0": fires once, on the first tick, in every engine
};

struct FitOptions {
  FitMethod method = FitMethod::kClassic;
  Recording recorded = Recording::kRounded;
  InitTrigger trigger = InitTrigger::kAnimElemTime;
};

// The names of the methods and the triggers, in the order of their values.
inline constexpr std::array<std::string_view, 2> kFitMethodNames = {"classic", "best"};
inline constexpr std::array<std::string_view, 2> kInitTriggerNames = {"animelemtime", "time"};

std::string_view FitMethodName(FitMethod method);
std::optional<FitMethod> ParseFitMethod(std::string_view name);

std::string_view InitTriggerName(InitTrigger trigger);
std::optional<InitTrigger> ParseInitTrigger(std::string_view name);

}  // namespace kestrum
