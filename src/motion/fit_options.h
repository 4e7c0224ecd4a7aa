// How one fit is made: its method, how positions are read, which trigger the
// code's first block uses. The defaults give the classic results and texts.
#pragma once

#include <optional>
#include <string_view>

namespace kestrum {

enum class FitMethod {
  kClassic,  // the averages of the step series
  kBest,     // the values whose single-precision replay stays closest to the positions
};

// The trigger of the InitVel block.
enum class InitTrigger {
  kAnimElemTime,  // "!animelemtime(0)"
  kTimeZero,      // "Time = 0": fires once, on the first tick, in every engine
};

struct FitOptions {
  FitMethod method = FitMethod::kClassic;
  bool decimal_positions = false;  // positions valued by their whole decimal texts
  InitTrigger trigger = InitTrigger::kAnimElemTime;
};

// "classic", "best".
std::string_view FitMethodName(FitMethod method);
std::optional<FitMethod> ParseFitMethod(std::string_view name);

// "animelemtime", "time".
std::string_view InitTriggerName(InitTrigger trigger);
std::optional<InitTrigger> ParseInitTrigger(std::string_view name);

}  // namespace kestrum
