// Calculate and View mugen code.
#include "motion/fit_result.h"
#include "motion/real_format.h"
#include "motion/state_code.h"
#include "platform/decimal_separator.h"
#include "scan/read_positions.h"
#include "ui/unit1.h"
#include "ui/unit3.h"

namespace kestrum {

// Drops the returned code, which only ViewCodeClick needs; the boxes and the grid are filled by
// then.
void TForm1::StartClick() { Calculation(); }

// Reads the memo, fits the positions and fills the boxes and grid. Returns the state code, or
// nothing when the positions are too few for the move type; the grid and the three fitted members
// then keep their earlier values.
std::optional<std::string> TForm1::Calculation() {
  const std::vector<int32_t> positions = ReadPositions(Memo1->Text());
  // Comes before the fit, so the subfile is stored even when the fit fails.
  Document.StoreSubfile(*this);
  PositionCount = static_cast<int32_t>(positions.size());
  // Written ahead of the fit: a failure leaves this text standing, and a success overwrites it
  // below.
  for (TReadOnlyEdit* box : {EditVel, EditAccel, EditFriction}) box->SetText("more data needed");
  // Item 1 is Y; any other index, including no selection, gives X.
  const std::string axis = RG2->ItemIndex() == 1 ? "Y" : "X";
  const std::optional<FitResult> result =
      FitAndDescribe(positions, RG1->ItemIndex(), axis, DecimalSeparator());
  if (!result) {
    Messages.ShowMessage("more data needed for this kind of move");
    return std::nullopt;
  }
  Velocity = result->fit.velocity;
  Friction = result->fit.friction;
  Accel = result->fit.accel;
  EditVel->SetText(result->shown.velocity);
  EditAccel->SetText(result->shown.accel);
  EditFriction->SetText(result->shown.friction);
  FillGrid(positions, result->fit);
  return result->code;
}

// Empties every data row before resizing, so nothing of a longer earlier
// result remains.
void TForm1::FillGrid(std::span<const int32_t> positions, const MotionFit& fit) {
  // Row 0 holds the headings and is left alone.
  for (int row = 1; row < SG1->RowCount(); ++row) {
    for (int column = 0; column < 5; ++column) SG1->SetCell(column, row, "");
  }
  // One row more than the positions, for the headings: 20 positions make 21 rows, with value i in
  // row i + 1.
  SG1->SetRowCount(static_cast<int>(positions.size()) + 1);
  // A list shorter than the positions leaves the rest of its column blank from the clearing above.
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
  fillInts(1, fit.vel);
  fillInts(2, fit.acc);
  fillReals(3, fit.moment);  // empty for a constant move
  fillReals(4, fit.mul);
}

// The engine reads "." only, whatever separator the boxes show.
void TForm1::ViewCodeClick() {
  // Fits again on each view, so the code follows the memo as it stands now and not the last
  // Calculate.
  const std::optional<std::string> fitted = Calculation();
  const std::string axis = RG2->ItemIndex() == 1 ? "Y" : "X";
  // After a failed fit the code is built from the boxes, which Calculation has just filled with
  // "more data needed".
  const std::string code =
      fitted ? *fitted
             : BuildStateCode(axis, EditVel->Text(), EditAccel->Text(), EditFriction->Text());
  Form3->Memo1->SetText(code);
  Form3->ShowModal();
}

}  // namespace kestrum
