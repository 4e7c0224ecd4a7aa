#include "ui/unit1.h"

#include <QCloseEvent>
#include <QLayout>

#include "platform/application.h"
#include "platform/caption.h"
#include "platform/form_font.h"
#include "ui/runtime_files.h"

namespace kestrum {

TForm1::TForm1(TMessageBox& messages, TFileDialogs& dialogs)
    : Messages(messages), Dialogs(dialogs) {
  setWindowTitle(QStringLiteral("kestrum v1.5"));
  setFont(FormFont());
  CreateControls();
  CreateMenu();
  NameControls();
  SetTabOrder();
  // Not resizable by dragging: the client area is fixed and the menu bar
  // sits above it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  FormCreate();
}

void TForm1::SetTextWindows(TForm3& form3, TForm2& form2) {
  Form3 = &form3;
  Form2 = &form2;
}

// The members start as a new document without a file name.
void TForm1::FormCreate() {
  if (!ReadRuntimeFile("kestrum.ini", TApplication::Instance().DataFolder)) {
    Messages.ShowMessage("Can't open ini file");
    TApplication::Instance().Terminate();
    return;
  }
  Names.DocumentName = "New File";
  const char* const headers[] = {"Pos", "Vel", "Accel", "Moment", "Mul"};
  for (int column = 0; column < 5; ++column) SG1->SetCell(column, 0, headers[column]);
  Document.ShowSubfile(*this, Names.DocumentName);
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

// Closing the main window ends the program at once, unsaved edits or not.
void TForm1::FormClose() { TApplication::Instance().quit(); }

void TForm1::Exit1Click() { close(); }

std::string TForm1::MemoText() const { return Memo1->Text(); }

void TForm1::SetMemoText(const std::string& text) { Memo1->SetText(text); }

int32_t TForm1::MoveTypeItem() const { return RG1->ItemIndex(); }

void TForm1::SetMoveTypeItem(int32_t item) { RG1->SetItemIndex(item); }

void TForm1::SetNextEnabled(bool enabled) {
  Next->setEnabled(enabled);
  Next1->setEnabled(enabled);
}

void TForm1::SetPreviousEnabled(bool enabled) {
  Previous->setEnabled(enabled);
  Previous1->setEnabled(enabled);
}

void TForm1::SetAddNewEnabled(bool enabled) { AddNew1->setEnabled(enabled); }

void TForm1::SetSubfileNumber(const std::string& text) { EditSubfile->SetText(text); }

void TForm1::SetCaption(const std::string& caption) { kestrum::SetCaption(*this, caption); }

}  // namespace kestrum
