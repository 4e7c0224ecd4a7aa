/*
 * Prints a fit as tab-separated text: named result lines first, then a grid with one row per
 * position. AppendTable writes the head directly into the string, while the grid goes through
 * AppendEachWritten, which calls WriteRow with a raw pointer for each row. The cell writers return
 * the advanced pointer, so the calls chain.
 */
#include <cmath>
#include <vector>

#include "cli/output.h"
#include "cli/written_text.h"
#include "text/real_format.h"

namespace kestrum::cli {
namespace {

void AppendLine(std::string& out, std::string_view name, std::string_view value) {
  out.append(name).append("\t").append(value).append("\n");
}

void AppendDeviation(std::string& out, float deviation) {
  // NaN fails this test too, so it is printed as INF like an infinity.
  if (std::isfinite(deviation)) {
    AppendReal(out, deviation, '.');
  } else {
    out += "INF";
  }
}

// Series are shorter than the grid: their missing rows stay empty. Whole
// positions and their differences come out as plain integers.
char* WriteCell(char* out, const std::vector<double>& series, std::size_t row) {
  // Past the end of the series, out comes back unmoved; the caller still writes the separator, so
  // later columns stay aligned.
  return row < series.size() ? WriteReal(out, series[row], '.') : out;
}

char* WriteCell(char* out, const std::vector<float>& series, std::size_t row) {
  return row < series.size() ? WriteReal(out, series[row], '.') : out;
}

// Five cells, four tabs and a newline.
constexpr std::size_t kRowRoom = 5 * kMaxRealChars + 5;

// Nothing here checks for space: out must have kRowRoom characters free, and a new column means
// raising that constant.
char* WriteRow(char* out, const FitReport& report, std::size_t row) {
  // The grid shows the classic fit's steps whichever method the result names, unlike the lines
  // above it, which come from the shown texts.
  const StepSeries& fit = report.result.classic.steps;
  out = WriteCell(out, report.positions.values, row);
  *out++ = '\t';
  out = WriteCell(out, fit.vel, row);
  *out++ = '\t';
  out = WriteCell(out, fit.acc, row);
  *out++ = '\t';
  out = WriteCell(out, fit.moment, row);
  *out++ = '\t';
  out = WriteCell(out, fit.mul, row);
  *out++ = '\n';
  return out;
}

}  // namespace

void AppendTable(std::string& out, const FitReport& report, bool name_move) {
  const FitTexts& shown = report.result.shown;
  if (name_move) AppendLine(out, "move", MoveTypeName(report.result.move));
  if (report.result.method != FitMethod::kClassic) {
    AppendLine(out, "method", FitMethodName(report.result.method));
  }
  AppendLine(out, "velocity", shown.velocity);
  AppendLine(out, "friction", shown.friction);
  AppendLine(out, "accel", shown.accel);
  out += "deviation\t";
  AppendDeviation(out, report.result.deviation);
  // The deviation line is still open here, hence the leading newline; 9 of 10 steps gives
  // "reproduces", a tab and "9 of 10 steps".
  if (report.result.method == FitMethod::kBest) {
    out.append("\nreproduces\t").append(std::to_string(report.result.steps_reproduced));
    out.append(" of ").append(std::to_string(report.result.steps)).append(" steps");
  }
  // The first newline ends the open line, the second leaves the blank line before the grid.
  out += "\n\nPos\tVel\tAccel\tMoment\tMul\n";
  // The positions set the row count: with none, the table ends after its column names.
  AppendEachWritten(out, report.positions.values.size(), kRowRoom,
                    [&report](char* end, std::size_t row) { return WriteRow(end, report, row); });
}

}  // namespace kestrum::cli
