#include "cli/fit_report.h"

#include <cmath>
#include <limits>
#include <utility>

#include "motion/replay.h"

namespace kestrum::cli {
namespace {

std::optional<TFitReport> FitOne(const std::vector<int32_t>& positions, TMoveType move) {
  std::optional<TMotionFit> fit = FitMotion(positions, move);
  if (!fit) return std::nullopt;
  const float deviation = ReplayDeviation(positions, fit->Velocity, fit->Accel, fit->Friction);
  return TFitReport{move, {}, std::move(*fit), deviation};
}

// Every infinite or undefined deviation is equally far off.
float Distance(float deviation) {
  return std::isnan(deviation) ? std::numeric_limits<float>::infinity() : deviation;
}

// Simplest model first, so that on a tie it stays chosen.
std::optional<TFitReport> FitBest(const std::vector<int32_t>& positions) {
  std::optional<TFitReport> best;
  for (const TMoveType move : {mtConstant, mtAccelerated, mtFrictioned}) {
    std::optional<TFitReport> report = FitOne(positions, move);
    if (report && (!best || Distance(report->Deviation) < Distance(best->Deviation))) {
      best = std::move(report);
    }
  }
  return best;
}

}  // namespace

std::optional<TFitReport> FitPositions(std::vector<int32_t> positions, TMoveChoice choice) {
  std::optional<TFitReport> report =
      choice.Auto ? FitBest(positions) : FitOne(positions, choice.Move);
  if (report) report->Positions = std::move(positions);
  return report;
}

}  // namespace kestrum::cli
