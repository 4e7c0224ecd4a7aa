#include "motion/fit_result.h"

#include <utility>

#include "motion/real_format.h"
#include "motion/state_code.h"

namespace kestrum {
namespace {

FitTexts Describe(const MotionFit& fit, char separator) {
  return {FormatReal(fit.velocity, separator), FormatReal(fit.accel, separator),
          FormatReal(fit.friction, separator)};
}

}  // namespace

std::optional<FitResult> FitAndDescribe(std::span<const int32_t> positions, MoveType move,
                                        std::string_view axis, char separator) {
  std::optional<MotionFit> fit = FitMotion(positions, move);
  if (!fit) return std::nullopt;
  FitTexts shown = Describe(*fit, separator);
  const FitTexts plain = separator == '.' ? shown : Describe(*fit, '.');
  std::string code = BuildStateCode(axis, plain.velocity, plain.accel, plain.friction);
  return FitResult{std::move(*fit), std::move(shown), std::move(code)};
}

}  // namespace kestrum
