#include "cli/output.h"
#include "motion/real_format.h"
#include "motion/state_code.h"

namespace kestrum::cli {

std::string CodeOutput(const TFitReport& report, std::string_view axis) {
  const TMotionFit& fit = report.Fit;
  return BuildStateCode(axis, FormatReal(fit.Velocity, '.'), FormatReal(fit.Accel, '.'),
                        FormatReal(fit.Friction, '.'));
}

}  // namespace kestrum::cli
