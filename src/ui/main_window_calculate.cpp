// Calculate and View mugen code.
#include <memory>

#include "motion/real_format.h"
#include "motion/state_code.h"
#include "platform/decimal_separator.h"
#include "scan/extract_positions.h"
#include "scan/token_list.h"
#include "ui/main_window.h"
#include "ui/text_window.h"

namespace kestrum {

bool MainWindow::Calculate() {
  // Too large for the stack of a handler.
  const auto tokens = std::make_unique<TTokenList>();
  Clear(*tokens);
  const std::string text = data_memo_->Text();
  ScanText(*tokens, text.c_str());
  document_.StoreSubfile(*this);
  const auto positions = std::make_unique<TPositions>();
  position_count_ = ExtractPositions(*tokens, *positions);
  for (ReadOnlyEdit* box : {velocity_box_, accel_box_, friction_box_}) {
    box->SetText("more data needed");
  }
  const std::optional<TMotionFit> fit = FitMotion(
      std::span<const int32_t>(positions->data(), position_count_), move_type_group_->ItemIndex());
  if (!fit) {
    messages_.ShowMessage("more data needed for this kind of move");
    return false;
  }
  velocity_ = fit->Velocity;
  friction_ = fit->Friction;
  accel_ = fit->Accel;
  const char separator = DecimalSeparator();
  velocity_box_->SetText(FormatReal(velocity_, separator));
  accel_box_->SetText(FormatReal(accel_, separator));
  friction_box_->SetText(FormatReal(friction_, separator));
  FillGrid(std::span<const int32_t>(positions->data(), position_count_), *fit);
  return true;
}

// Empties every data row before resizing, so nothing of a longer earlier
// result remains.
void MainWindow::FillGrid(std::span<const int32_t> positions, const TMotionFit& fit) {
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
  fill_ints(1, fit.Vel);
  fill_ints(2, fit.Acc);
  fill_reals(3, fit.Moment);  // empty for a constant move
  fill_reals(4, fit.Mul);
}

// The engine reads "." only, whatever separator the boxes show.
void MainWindow::ViewCode() {
  const bool fitted = Calculate();
  const std::string axis = axis_group_->ItemIndex() == 1 ? "Y" : "X";
  const std::string code =
      fitted ? BuildStateCode(axis, FormatReal(velocity_, '.'), FormatReal(accel_, '.'),
                              FormatReal(friction_, '.'))
             : BuildStateCode(axis, velocity_box_->Text(), accel_box_->Text(),
                              friction_box_->Text());
  code_window_->ShowText(code);
}

}  // namespace kestrum
