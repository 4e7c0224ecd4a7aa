/*
 * Turns fit methods and triggers into their names and back, an enumerator's value being its name's
 * index in the array.
 */
#include "motion/fit_options.h"

#include <cstddef>

namespace kestrum {
namespace {

template <typename Value, std::size_t kCount>
std::optional<Value> ValueNamed(const std::array<std::string_view, kCount>& names,
                                std::string_view name) {
  // The match is exact: "best" is found at index 1 and gives kBest, while "Best" gives nullopt.
  for (std::size_t i = 0; i < kCount; ++i) {
    if (names[i] == name) return static_cast<Value>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view FitMethodName(FitMethod method) {
  return kFitMethodNames[static_cast<std::size_t>(method)];
}

std::optional<FitMethod> ParseFitMethod(std::string_view name) {
  return ValueNamed<FitMethod>(kFitMethodNames, name);
}

std::string_view InitTriggerName(InitTrigger trigger) {
  // Indexes unchecked, so the trigger must be a declared enumerator.
  return kInitTriggerNames[static_cast<std::size_t>(trigger)];
}

std::optional<InitTrigger> ParseInitTrigger(std::string_view name) {
  return ValueNamed<InitTrigger>(kInitTriggerNames, name);
}

}  // namespace kestrum
