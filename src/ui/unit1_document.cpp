// The subfile commands and the file commands.
#include "ui/unit1.h"

namespace kestrum {

void TForm1::NextClick() { Document.Next(*this); }

void TForm1::Next1Click() { NextClick(); }

void TForm1::PreviousClick() { Document.Previous(*this); }

void TForm1::Previous1Click() { PreviousClick(); }

void TForm1::AddNew1Click() { Document.AddNew(*this); }

void TForm1::Delete1Click() { Document.Delete(*this); }

// Runs only on the user's choice, never when a subfile is shown, so a stored
// move type outside the items survives being shown.
void TForm1::RG1Click() { Document.SetMoveType(RG1->ItemIndex()); }

void TForm1::OpenClick() {
  const std::optional<std::string> chosen = Dialogs.OpenFileName();
  if (!chosen) return;
  if (!Document.Open(*chosen, *this)) Messages.ShowMessage("Can't open file");
}

void TForm1::SaveAsClick() {
  const std::optional<std::string> chosen = Dialogs.SaveFileName();
  if (!chosen) return;
  if (!Document.SaveAs(*chosen, *this)) {
    Messages.ShowMessage("Can't save to file");
  }
}

void TForm1::SaveClick() {
  Document.StoreSubfile(*this);
  if (!Document.HasFileName()) {
    SaveAsClick();
    return;
  }
  if (!Document.Save(*this)) Messages.ShowMessage("Can't Save to file");
}

}  // namespace kestrum
