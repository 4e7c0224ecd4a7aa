#include <cmath>
#include <vector>

#include "cli/output.h"
#include "motion/real_format.h"

namespace kestrum::cli {
namespace {

void AppendLine(std::string& out, std::string_view name, std::string_view value) {
  out.append(name).append("\t").append(value).append("\n");
}

std::string DeviationText(float deviation) {
  return std::isfinite(deviation) ? FormatReal(deviation, '.') : "INF";
}

// Series are shorter than the grid: their missing rows stay empty.
void AppendCell(std::string& out, const std::vector<int32_t>& series, std::size_t row) {
  if (row < series.size()) out += FormatInt(series[row]);
}

void AppendCell(std::string& out, const std::vector<float>& series, std::size_t row) {
  if (row < series.size()) out += FormatReal(series[row], '.');
}

}  // namespace

std::string TableOutput(const TFitReport& report, bool nameMove) {
  const TMotionFit& fit = report.Fit;
  std::string out;
  if (nameMove) AppendLine(out, "move", MoveTypeName(report.Move));
  AppendLine(out, "velocity", FormatReal(fit.Velocity, '.'));
  AppendLine(out, "friction", FormatReal(fit.Friction, '.'));
  AppendLine(out, "accel", FormatReal(fit.Accel, '.'));
  AppendLine(out, "deviation", DeviationText(report.Deviation));
  out += "\nPos\tVel\tAccel\tMoment\tMul\n";
  for (std::size_t row = 0; row < report.Positions.size(); ++row) {
    out += FormatInt(report.Positions[row]);
    out += '\t';
    AppendCell(out, fit.Vel, row);
    out += '\t';
    AppendCell(out, fit.Acc, row);
    out += '\t';
    AppendCell(out, fit.Moment, row);
    out += '\t';
    AppendCell(out, fit.Mul, row);
    out += '\n';
  }
  return out;
}

}  // namespace kestrum::cli
