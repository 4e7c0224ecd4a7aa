// Calculate and View mugen code.
#include "motion/fit_plot.h"
#include "motion/fit_result.h"
#include "motion/state_code.h"
#include "platform/decimal_separator.h"
#include "scan/read_positions.h"
#include "text/real_format.h"
#include "ui/decimal_text.h"
#include "ui/main_window.h"
#include "ui/text_window.h"

namespace kestrum {
namespace {

// Whole positions and their differences come out as plain integers.
std::string CellText(double value, char separator) { return FormatReal(value, separator); }
std::string CellText(float value, char separator) { return FormatReal(value, separator); }

}  // namespace

std::optional<std::string> MainWindow::Calculate() {
  return CalculateReporting(ShortData::kMessage);
}

Positions MainWindow::ReadShownPositions(const std::string& text) const {
  const PositionReading reading = ChosenReading();
  if (reading == PositionReading::kWholePixels) return ReadPositions(text, reading);
  return ReadPositions(WithDecimalPoints(text, DecimalSeparator()), reading);
}

std::string MainWindow::AxisLetter() const { return axis_group_->ItemIndex() == 1 ? "Y" : "X"; }

std::optional<std::string> MainWindow::CalculateReporting(ShortData report) {
  const std::string text = ShownText();
  document_.Store(text);
  for (ReadOnlyEdit* box : {velocity_box_, accel_box_, friction_box_}) {
    box->SetText("more data needed");
  }
  const Positions positions = ReadShownPositions(text);
  const StoredMoveType move = document_.Current().move_type;
  const char separator = DecimalSeparator();
  const std::optional<FitResult> result =
      FitAndDescribe(positions, move, AxisLetter(), separator, ChosenFitOptions());
  if (!result) {
    if (PlotShown()) DrawPlot(PlotOfTooFewPositions(positions, move, separator, PlotHeading()));
    if (report == ShortData::kMessage)
      messages_.ShowMessage("more data needed for this kind of move");
    return std::nullopt;
  }
  velocity_box_->SetText(result->shown.velocity);
  accel_box_->SetText(result->shown.accel);
  friction_box_->SetText(result->shown.friction);
  FillGrid(positions, result->classic.steps);
  if (PlotShown()) {
    DrawPlot(PlotOfFit(positions, *result, separator, PlotHeading(), DeviationText::kPixels));
  }
  return result->code;
}

// Every cell of the data rows is set once, to its value or empty, so nothing
// of a longer earlier result remains; rows past the new ones go first.
void MainWindow::FillGrid(const Positions& positions, const StepSeries& steps) {
  const int rows = static_cast<int>(positions.values.size()) + 1;
  step_grid_->SetRowCount(rows);
  const char separator = DecimalSeparator();
  const auto fill = [&](int column, const auto& values) {
    for (int row = 1; row < rows; ++row) {
      const auto i = static_cast<std::size_t>(row - 1);
      step_grid_->SetCell(column, row, i < values.size() ? CellText(values[i], separator) : "");
    }
  };
  fill(0, positions.values);
  fill(1, steps.vel);
  fill(2, steps.acc);
  fill(3, steps.moment);  // empty for a constant move
  fill(4, steps.mul);
}

// After too few positions the boxes' texts go into the code as they stand.
void MainWindow::ViewCode() {
  const std::optional<std::string> fitted = Calculate();
  code_window_->ShowText(fitted ? *fitted
                                : BuildStateCode(AxisLetter(), velocity_box_->Text(),
                                                 accel_box_->Text(), friction_box_->Text(),
                                                 ChosenFitOptions().trigger));
}

}  // namespace kestrum
