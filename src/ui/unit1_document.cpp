// The subfile commands and the file commands.
#include "ui/unit1.h"

namespace kestrum {

void TForm1::NextClick() { Document.Next(*this, Names.DocumentName); }

void TForm1::Next1Click() { NextClick(); }

void TForm1::PreviousClick() { Document.Previous(*this, Names.DocumentName); }

void TForm1::Previous1Click() { PreviousClick(); }

void TForm1::AddNew1Click() { Document.AddNew(*this, Names.DocumentName); }

void TForm1::Delete1Click() { Document.Delete(*this, Names.DocumentName); }

// Runs only on the user's choice, never when a subfile is shown, so a stored
// move type outside the items survives being shown.
void TForm1::RG1Click() { Document.MoveTypeClick(RG1->ItemIndex()); }

// The window is not stored first: unsaved edits of the shown subfile go.
void TForm1::OpenClick() {
  const std::optional<std::string> chosen = Dialogs.OpenFileName();
  if (chosen) OpenFile(*chosen);
}

void TForm1::OpenFile(const std::string& path) {
  if (!OpenDocument(path, Document, Names, *this)) Messages.ShowMessage("Can't open file");
}

void TForm1::SaveAsClick() {
  const std::optional<std::string> chosen = Dialogs.SaveFileName();
  if (!chosen) return;
  if (!SaveDocumentAs(*chosen, Document, Names, *this)) {
    Messages.ShowMessage("Can't save to file");
  }
}

void TForm1::SaveClick() {
  Document.StoreSubfile(*this);
  if (!Names.HasFileName) {
    SaveAsClick();
    return;
  }
  if (!SaveDocument(Document, Names, *this)) Messages.ShowMessage("Can't Save to file");
}

}  // namespace kestrum
