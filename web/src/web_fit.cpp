#include "web_fit.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "cli/fit_report.h"
#include "cli/output.h"
#include "cli/svg_output.h"
#include "motion/fit_result.h"
#include "motion/real_format.h"
#include "motion/state_code.h"
#include "scan/read_positions.h"

namespace kestrum::web {
namespace {

FitOptions OptionsOf(const FitRequest& request) {
  FitOptions options;
  if (request.best_fit) options.method = FitMethod::kBest;
  options.decimal_positions = request.decimal_positions;
  if (request.time_trigger) options.trigger = InitTrigger::kTimeZero;
  return options;
}

char SeparatorOf(const FitRequest& request) {
  return request.separator.size() == 1 ? request.separator[0] : '.';
}

template <typename Step>
std::vector<Step> Read(const std::string& text);

template <>
std::vector<int32_t> Read(const std::string& text) {
  return ReadPositions(text);
}

template <>
std::vector<double> Read(const std::string& text) {
  return ReadDecimalPositions(text);
}

// Whole positions and their differences as integers, everything else in the
// general real format, as the window's grid shows them.
void AppendCell(std::string& out, int32_t value, char) { AppendInt(out, value); }
void AppendCell(std::string& out, double value, char separator) {
  AppendReal(out, value, separator);
}
void AppendCell(std::string& out, float value, char separator) {
  AppendReal(out, value, separator);
}

template <typename Value>
void AppendCellAt(std::string& out, const std::vector<Value>& series, std::size_t row,
                  char separator) {
  if (row < series.size()) AppendCell(out, series[row], separator);
}

template <typename Step>
std::string Cells(const std::vector<Step>& positions, const BasicMotionFit<Step>& fit,
                  char separator) {
  std::string out;
  for (std::size_t row = 0; row < positions.size(); ++row) {
    AppendCellAt(out, positions, row, separator);
    out += '\t';
    AppendCellAt(out, fit.vel, row, separator);
    out += '\t';
    AppendCellAt(out, fit.acc, row, separator);
    out += '\t';
    AppendCellAt(out, fit.moment, row, separator);  // empty for a constant move
    out += '\t';
    AppendCellAt(out, fit.mul, row, separator);
    out += '\n';
  }
  return out;
}

template <typename Step>
std::optional<BasicFitResult<Step>> FitOf(std::span<const Step> positions,
                                          const FitRequest& request, char separator) {
  return request.closest_move
             ? FitAndDescribeClosestMove(positions, request.axis, separator, OptionsOf(request))
             : FitAndDescribe(positions, request.move_type, request.axis, separator,
                              OptionsOf(request));
}

template <typename Step>
FitView ViewOf(const std::string& text, const FitRequest& request) {
  const char separator = SeparatorOf(request);
  std::vector<Step> positions = Read<Step>(text);
  std::optional<BasicFitResult<Step>> result =
      FitOf(std::span<const Step>(positions), request, separator);
  if (!result) return {};
  FitView view{.enough = true,
               .velocity = result->shown.velocity,
               .friction = result->shown.friction,
               .accel = result->shown.accel,
               .deviation = FormatReal(result->deviation, separator),
               .title = FitTitle(result->move, result->method, result->deviation, separator),
               .code = result->code,
               .cells = Cells(positions, result->fit, separator)};
  if (request.plot) {
    view.svg = cli::SvgOutput(
        {cli::PlotOf(cli::BasicFitReport<Step>{std::move(positions), std::move(*result)}, "")});
  }
  return view;
}

template <typename Step>
MoveChoice ChooseOf(const std::string& text, const FitRequest& request) {
  const std::optional<MoveType> move = ChooseMoveType(Read<Step>(text), OptionsOf(request));
  return move ? MoveChoice{true, *move} : MoveChoice{};
}

template <typename Step>
CommandLineOutputs OutputsOf(const std::string& text, const FitRequest& request) {
  const cli::MoveChoice choice{request.closest_move, request.move_type};
  const std::optional<cli::BasicFitReport<Step>> report =
      cli::FitPositions(Read<Step>(text), choice, request.axis, OptionsOf(request));
  if (!report) return {};
  const auto output = [&](cli::OutputFormat format) {
    return cli::FormatReport(*report, {format, request.axis, request.closest_move});
  };
  return {output(cli::OutputFormat::kCode), output(cli::OutputFormat::kTable),
          output(cli::OutputFormat::kJson),
          request.plot ? output(cli::OutputFormat::kSvg) : std::string()};
}

}  // namespace

FitView Fit(const std::string& text, const FitRequest& request) {
  return request.decimal_positions ? ViewOf<double>(text, request)
                                   : ViewOf<int32_t>(text, request);
}

MoveChoice ChooseMove(const std::string& text, const FitRequest& request) {
  return request.decimal_positions ? ChooseOf<double>(text, request)
                                   : ChooseOf<int32_t>(text, request);
}

std::string BoxesCode(const std::string& axis, const std::string& velocity,
                      const std::string& accel, const std::string& friction, bool time_trigger) {
  return BuildStateCode(axis, velocity, accel, friction,
                        time_trigger ? InitTrigger::kTimeZero : InitTrigger::kAnimElemTime);
}

CommandLineOutputs CommandLineOutput(const std::string& text, const FitRequest& request) {
  return request.decimal_positions ? OutputsOf<double>(text, request)
                                   : OutputsOf<int32_t>(text, request);
}

}  // namespace kestrum::web
