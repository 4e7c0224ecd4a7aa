// Calculate and View mugen code.
#include "motion/fit_plot.h"
#include "motion/fit_result.h"
#include "motion/state_code.h"
#include "platform/decimal_separator.h"
#include "scan/read_positions.h"
#include "text/real_format.h"
#include "ui/main_window.h"
#include "ui/plot/plot_window.h"
#include "ui/text_window.h"

namespace kestrum {
namespace {

// Whole positions and their differences come out as plain integers.
std::string CellText(double value, char separator) { return FormatReal(value, separator); }
std::string CellText(float value, char separator) { return FormatReal(value, separator); }

}  // namespace

std::optional<std::string> MainWindow::Calculate() {
  const std::string text = data_memo_->Text();
  document_.Store(text);
  for (ReadOnlyEdit* box : {velocity_box_, accel_box_, friction_box_}) {
    box->SetText("more data needed");
  }
  return ShowFit(ReadPositions(text, ChosenReading()), ChosenFitOptions());
}

std::optional<std::string> MainWindow::ShowFit(const Positions& positions,
                                               const FitOptions& options) {
  const bool plot_shown = plot_window_ != nullptr && plot_window_->isVisible();
  const std::string axis = axis_group_->ItemIndex() == 1 ? "Y" : "X";
  const char separator = DecimalSeparator();
  const std::optional<FitResult> result =
      FitAndDescribe(positions, document_.Current().move_type, axis, separator, options);
  if (!result) {
    if (plot_shown) plot_window_->ShowNoResult();
    messages_.ShowMessage("more data needed for this kind of move");
    return std::nullopt;
  }
  velocity_box_->SetText(result->shown.velocity);
  accel_box_->SetText(result->shown.accel);
  friction_box_->SetText(result->shown.friction);
  FillGrid(positions, result->classic.steps);
  if (plot_shown) plot_window_->ShowMotion(PlotOfFit(positions, *result, separator));
  return result->code;
}

// Empties every data row before resizing, so nothing of a longer earlier
// result remains.
void MainWindow::FillGrid(const Positions& positions, const StepSeries& steps) {
  for (int row = 1; row < step_grid_->RowCount(); ++row) {
    for (int column = 0; column < 5; ++column) step_grid_->SetCell(column, row, "");
  }
  step_grid_->SetRowCount(static_cast<int>(positions.values.size()) + 1);
  const char separator = DecimalSeparator();
  const auto fill = [this, separator](int column, const auto& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      step_grid_->SetCell(column, static_cast<int>(i) + 1, CellText(values[i], separator));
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
  const std::string axis = axis_group_->ItemIndex() == 1 ? "Y" : "X";
  code_window_->ShowText(fitted
                             ? *fitted
                             : BuildStateCode(axis, velocity_box_->Text(), accel_box_->Text(),
                                              friction_box_->Text(), ChosenFitOptions().trigger));
}

}  // namespace kestrum
