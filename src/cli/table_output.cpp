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
  if (row < series.size()) AppendInt(out, series[row]);
}

// Decimal positions and their differences.
void AppendCell(std::string& out, const std::vector<double>& series, std::size_t row) {
  if (row < series.size()) AppendReal(out, series[row], '.');
}

void AppendCell(std::string& out, const std::vector<float>& series, std::size_t row) {
  if (row < series.size()) AppendReal(out, series[row], '.');
}

template <typename Step>
std::string Table(const BasicFitReport<Step>& report, bool name_move) {
  const BasicMotionFit<Step>& fit = report.result.fit;
  const FitTexts& shown = report.result.shown;
  std::string out;
  // The header lines and a row of five cells of up to 17 characters each.
  out.reserve(160 + report.positions.size() * 90);
  if (name_move) AppendLine(out, "move", MoveTypeName(report.result.move));
  if (report.result.method != FitMethod::kClassic) {
    AppendLine(out, "method", FitMethodName(report.result.method));
  }
  AppendLine(out, "velocity", shown.velocity);
  AppendLine(out, "friction", shown.friction);
  AppendLine(out, "accel", shown.accel);
  AppendLine(out, "deviation", DeviationText(report.result.deviation));
  out += "\nPos\tVel\tAccel\tMoment\tMul\n";
  for (std::size_t row = 0; row < report.positions.size(); ++row) {
    AppendCell(out, report.positions, row);
    out += '\t';
    AppendCell(out, fit.vel, row);
    out += '\t';
    AppendCell(out, fit.acc, row);
    out += '\t';
    AppendCell(out, fit.moment, row);
    out += '\t';
    AppendCell(out, fit.mul, row);
    out += '\n';
  }
  return out;
}

}  // namespace

std::string TableOutput(const FitReport& report, bool name_move) {
  return Table(report, name_move);
}

std::string TableOutput(const DecimalFitReport& report, bool name_move) {
  return Table(report, name_move);
}

}  // namespace kestrum::cli
