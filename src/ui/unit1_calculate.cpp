// Calculate and View mugen code.
#include <memory>

#include "motion/real_format.h"
#include "motion/state_code.h"
#include "platform/decimal_separator.h"
#include "scan/extract_positions.h"
#include "scan/token_list.h"
#include "ui/unit1.h"
#include "ui/unit3.h"

namespace kestrum {

void TForm1::StartClick() { Calculation(); }

bool TForm1::Calculation() {
  // Too large for the stack of a handler.
  const auto tokens = std::make_unique<TTokenList>();
  Clear(*tokens);
  const std::string text = Memo1->Text();
  ScanText(*tokens, text.c_str());
  Document.StoreSubfile(*this);
  const auto positions = std::make_unique<TPositions>();
  PositionCount = ExtractPositions(*tokens, *positions);
  for (TReadOnlyEdit* box : {EditVel, EditAccel, EditFriction}) box->SetText("more data needed");
  const std::optional<TMotionFit> fit =
      FitMotion(std::span<const int32_t>(positions->data(), PositionCount), RG1->ItemIndex());
  if (!fit) {
    Messages.ShowMessage("more data needed for this kind of move");
    return false;
  }
  Velocity = fit->Velocity;
  Friction = fit->Friction;
  Accel = fit->Accel;
  const char separator = DecimalSeparator();
  EditVel->SetText(FormatReal(Velocity, separator));
  EditAccel->SetText(FormatReal(Accel, separator));
  EditFriction->SetText(FormatReal(Friction, separator));
  FillGrid(std::span<const int32_t>(positions->data(), PositionCount), *fit);
  return true;
}

// Empties every data row before resizing, so nothing of a longer earlier
// result remains.
void TForm1::FillGrid(std::span<const int32_t> positions, const TMotionFit& fit) {
  for (int row = 1; row < SG1->RowCount(); ++row) {
    for (int column = 0; column < 5; ++column) SG1->SetCell(column, row, "");
  }
  SG1->SetRowCount(static_cast<int>(positions.size()) + 1);
  const auto fillInts = [this](int column, std::span<const int32_t> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      SG1->SetCell(column, static_cast<int>(i) + 1, FormatInt(values[i]));
    }
  };
  const char separator = DecimalSeparator();
  const auto fillReals = [this, separator](int column, std::span<const float> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      SG1->SetCell(column, static_cast<int>(i) + 1, FormatReal(values[i], separator));
    }
  };
  fillInts(0, positions);
  fillInts(1, fit.Vel);
  fillInts(2, fit.Acc);
  fillReals(3, fit.Moment);  // empty for a constant move
  fillReals(4, fit.Mul);
}

// The engine reads "." only, whatever separator the boxes show.
void TForm1::ViewCodeClick() {
  const bool fitted = Calculation();
  const std::string axis = RG2->ItemIndex() == 1 ? "Y" : "X";
  const std::string code =
      fitted ? BuildStateCode(axis, FormatReal(Velocity, '.'), FormatReal(Accel, '.'),
                              FormatReal(Friction, '.'))
             : BuildStateCode(axis, EditVel->Text(), EditAccel->Text(), EditFriction->Text());
  Form3->Memo1->SetText(code);
  Form3->ShowModal();
}

}  // namespace kestrum
