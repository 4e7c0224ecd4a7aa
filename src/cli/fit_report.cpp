#include "cli/fit_report.h"

#include <cmath>
#include <limits>
#include <utility>

#include "motion/replay.h"

namespace kestrum::cli {
namespace {

std::optional<FitReport> FitOne(const std::vector<int32_t>& positions, MoveType move,
                                std::string_view axis) {
  std::optional<FitResult> result = FitAndDescribe(positions, move, axis, '.');
  if (!result) return std::nullopt;
  const MotionFit& fit = result->fit;
  const float deviation = ReplayDeviation(positions, fit.velocity, fit.accel, fit.friction);
  return FitReport{move, {}, std::move(*result), deviation};
}

// Every infinite or undefined deviation is equally far off.
float Distance(float deviation) {
  return std::isnan(deviation) ? std::numeric_limits<float>::infinity() : deviation;
}

// Simplest model first, so that on a tie it stays chosen.
std::optional<FitReport> FitBest(const std::vector<int32_t>& positions, std::string_view axis) {
  std::optional<FitReport> best;
  for (const MoveType move : {kConstant, kAccelerated, kFrictioned}) {
    std::optional<FitReport> report = FitOne(positions, move, axis);
    if (report && (!best || Distance(report->deviation) < Distance(best->deviation))) {
      best = std::move(report);
    }
  }
  return best;
}

}  // namespace

std::optional<FitReport> FitPositions(std::vector<int32_t> positions, MoveChoice choice,
                                       std::string_view axis) {
  std::optional<FitReport> report =
      choice.pick_best ? FitBest(positions, axis) : FitOne(positions, choice.move, axis);
  if (report) report->positions = std::move(positions);
  return report;
}

}  // namespace kestrum::cli
