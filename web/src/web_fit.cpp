/*
 * Turns a data text and the page's choices into a fit, its code, step table and picture. The entry
 * points that take a text read it into positions, parse the request's names into options, and hand
 * both to the motion or command-line code. No state is kept between calls, so each one reads and
 * fits the text anew.
 */
#include "web_fit.h"

#include <emscripten/val.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/fit_report.h"
#include "cli/output.h"
#include "cli/svg_output.h"
#include "motion/fit_plot.h"
#include "motion/fit_result.h"
#include "motion/state_code.h"
#include "scan/read_positions.h"
#include "text/real_format.h"

namespace kestrum::web {
namespace {

[[noreturn]] void ThrowUnknown(std::string_view what, const std::string& name) {
  emscripten::val::global("TypeError")
      .new_(std::string("unknown ").append(what).append(": ").append(name))
      .throw_();
}

// Value is deduced from the parser passed in, so one helper serves methods, recordings and
// triggers. If the parser returns nullopt for the method "foo", the page gets "unknown method:
// foo".
template <typename Value>
Value Parsed(std::optional<Value> (*parse)(std::string_view), std::string_view what,
             const std::string& name) {
  const std::optional<Value> value = parse(name);
  if (!value) ThrowUnknown(what, name);
  return *value;
}

InitTrigger TriggerOf(const std::string& name) { return Parsed(ParseInitTrigger, "trigger", name); }

FitOptions OptionsOf(const FitRequest& request) {
  // Braces evaluate left to right, so with several unknown names the error reports the method
  // first, then the recording, then the trigger.
  return {Parsed(ParseFitMethod, "method", request.method),
          Parsed(ParseRecording, "recording", request.recorded), TriggerOf(request.trigger)};
}

// A single byte is taken as it is, so "," gives ','; an empty text or one of several bytes gives
// '.'.
char SeparatorOf(const FitRequest& request) {
  return request.separator.size() == 1 ? request.separator[0] : '.';
}

Positions PositionsOf(const std::string& text, const FitRequest& request) {
  return ReadPositions(
      text, request.decimals ? PositionReading::kDecimals : PositionReading::kWholePixels);
}

// With closest_move set, move_type is not read. The options are parsed before the fit starts, so
// an unknown name throws even when there are too few positions.
std::optional<FitResult> FitOf(const Positions& positions, const FitRequest& request,
                               char separator) {
  return request.closest_move
             ? FitAndDescribeClosestMove(positions, request.axis, separator, OptionsOf(request))
             : FitAndDescribe(positions, StoredMoveType(request.move_type), request.axis, separator,
                              OptionsOf(request));
}

// Whole positions and their differences come out as plain integers, as in
// the window's grid.
template <typename Value>
void AppendCell(std::string& out, const std::vector<Value>& series, std::size_t row,
                char separator) {
  if (row < series.size()) AppendReal(out, series[row], separator);
}

// The positions decide the number of rows, and the four tabs are written whether or not a series
// reaches that far. With three positions and two velocities, the third row has an empty second
// cell and its later cells stay in their columns.
std::string Cells(const Positions& positions, const StepSeries& steps, char separator) {
  std::string out;
  for (std::size_t row = 0; row < positions.values.size(); ++row) {
    AppendCell(out, positions.values, row, separator);
    out += '\t';
    AppendCell(out, steps.vel, row, separator);
    out += '\t';
    AppendCell(out, steps.acc, row, separator);
    out += '\t';
    AppendCell(out, steps.moment, row, separator);  // empty for a constant move
    out += '\t';
    AppendCell(out, steps.mul, row, separator);
    out += '\n';
  }
  return out;
}

// The picture and its title: the command line's, with "." whatever the
// page's separator.
void Draw(FitView& view, const FitPlot& plot) {
  view.title = plot.title;
  view.svg = cli::SvgOutput({plot});
}

}  // namespace

FitView Fit(const std::string& text, const FitRequest& request) {
  const char separator = SeparatorOf(request);
  const Positions positions = PositionsOf(text, request);
  const std::optional<FitResult> result = FitOf(positions, request, separator);
  if (!result) {
    FitView view;
    if (request.plot) {
      Draw(view, PlotOfTooFewPositions(positions, StoredMoveType(request.move_type), '.'));
    }
    return view;
  }
  // The title and picture stay empty here and are filled by Draw on request. Designated
  // initializers have to follow the order of FitView's fields.
  FitView view{.enough = true,
               .move_type = result->move.Value(),
               .velocity = result->shown.velocity,
               .friction = result->shown.friction,
               .accel = result->shown.accel,
               .deviation = FormatReal(result->deviation, separator),
               .best = result->method == FitMethod::kBest,
               .steps = result->steps,
               .steps_reproduced = result->steps_reproduced,
               .code = result->code,
               .cells = Cells(positions, result->classic.steps, separator)};
  if (request.plot) Draw(view, PlotOfFit(positions, *result, '.'));
  return view;
}

int32_t ChooseMove(const std::string& text, const FitRequest& request) {
  const std::optional<MoveType> move =
      ChooseMoveType(PositionsOf(text, request), OptionsOf(request));
  return move ? static_cast<int32_t>(*move) : -1;
}

// Nothing is fitted here: the box texts are passed on as given, and only the trigger's name is
// parsed, with the same TypeError if it is unknown.
std::string BoxesCode(const std::string& axis, const std::string& velocity,
                      const std::string& accel, const std::string& friction,
                      const std::string& trigger) {
  return BuildStateCode(axis, velocity, accel, friction, TriggerOf(trigger));
}

CommandLineOutputs CommandLineOutput(const std::string& text, const FitRequest& request) {
  const cli::MoveChoice choice{request.closest_move, StoredMoveType(request.move_type)};
  const std::optional<cli::FitReport> report =
      cli::FitPositions(PositionsOf(text, request), choice, request.axis, OptionsOf(request));
  if (!report) return {};
  // Each call formats the one report made above, so the texts agree with each other. The request's
  // separator is not used.
  const auto output = [&](cli::OutputFormat format) {
    return cli::FormatReport(*report, {format, request.axis, request.closest_move});
  };
  return {output(cli::OutputFormat::kCode), output(cli::OutputFormat::kTable),
          output(cli::OutputFormat::kJson),
          request.plot ? output(cli::OutputFormat::kSvg) : std::string()};
}

}  // namespace kestrum::web
