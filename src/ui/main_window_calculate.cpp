// Calculate and View mugen code.
#include "motion/fit_result.h"
#include "motion/real_format.h"
#include "motion/state_code.h"
#include "platform/decimal_separator.h"
#include "scan/read_positions.h"
#include "ui/main_window.h"
#include "ui/text_window.h"

namespace kestrum {

std::optional<std::string> MainWindow::Calculate() {
  const std::vector<int32_t> positions = ReadPositions(data_memo_->Text());
  document_.StoreSubfile(*this);
  for (ReadOnlyEdit* box : {velocity_box_, accel_box_, friction_box_}) {
    box->SetText("more data needed");
  }
  const std::string axis = axis_group_->ItemIndex() == 1 ? "Y" : "X";
  const std::optional<FitResult> result =
      FitAndDescribe(positions, move_type_group_->ItemIndex(), axis, DecimalSeparator());
  if (!result) {
    messages_.ShowMessage("more data needed for this kind of move");
    return std::nullopt;
  }
  velocity_box_->SetText(result->shown.velocity);
  accel_box_->SetText(result->shown.accel);
  friction_box_->SetText(result->shown.friction);
  FillGrid(positions, result->fit);
  return result->code;
}

// Empties every data row before resizing, so nothing of a longer earlier
// result remains.
void MainWindow::FillGrid(std::span<const int32_t> positions, const MotionFit& fit) {
  for (int row = 1; row < step_grid_->RowCount(); ++row) {
    for (int column = 0; column < 5; ++column) step_grid_->SetCell(column, row, "");
  }
  step_grid_->SetRowCount(static_cast<int>(positions.size()) + 1);
  const auto fill_ints = [this](int column, std::span<const int32_t> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      step_grid_->SetCell(column, static_cast<int>(i) + 1, FormatInt(values[i]));
    }
  };
  const char separator = DecimalSeparator();
  const auto fill_reals = [this, separator](int column, std::span<const float> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      step_grid_->SetCell(column, static_cast<int>(i) + 1, FormatReal(values[i], separator));
    }
  };
  fill_ints(0, positions);
  fill_ints(1, fit.vel);
  fill_ints(2, fit.acc);
  fill_reals(3, fit.moment);  // empty for a constant move
  fill_reals(4, fit.mul);
}

// After too few positions the boxes' texts go into the code as they stand.
void MainWindow::ViewCode() {
  const std::optional<std::string> fitted = Calculate();
  const std::string axis = axis_group_->ItemIndex() == 1 ? "Y" : "X";
  code_window_->ShowText(fitted ? *fitted
                                : BuildStateCode(axis, velocity_box_->Text(), accel_box_->Text(),
                                                 friction_box_->Text()));
}

}  // namespace kestrum
