#include "motion/fit_options.h"

#include <array>
#include <utility>

namespace kestrum {
namespace {

constexpr std::array<std::pair<FitMethod, std::string_view>, 2> kMethodNames{{
    {FitMethod::kClassic, "classic"},
    {FitMethod::kBest, "best"},
}};

constexpr std::array<std::pair<InitTrigger, std::string_view>, 2> kTriggerNames{{
    {InitTrigger::kAnimElemTime, "animelemtime"},
    {InitTrigger::kTimeZero, "time"},
}};

template <typename Value, std::size_t kCount>
std::string_view NameOf(const std::array<std::pair<Value, std::string_view>, kCount>& names,
                        Value value) {
  for (const auto& [named, name] : names) {
    if (named == value) return name;
  }
  return {};
}

template <typename Value, std::size_t kCount>
std::optional<Value> ValueOf(const std::array<std::pair<Value, std::string_view>, kCount>& names,
                             std::string_view name) {
  for (const auto& [value, value_name] : names) {
    if (value_name == name) return value;
  }
  return std::nullopt;
}

}  // namespace

std::string_view FitMethodName(FitMethod method) { return NameOf(kMethodNames, method); }

std::optional<FitMethod> ParseFitMethod(std::string_view name) {
  return ValueOf(kMethodNames, name);
}

std::string_view InitTriggerName(InitTrigger trigger) { return NameOf(kTriggerNames, trigger); }

std::optional<InitTrigger> ParseInitTrigger(std::string_view name) {
  return ValueOf(kTriggerNames, name);
}

}  // namespace kestrum
