// The subfile commands, the file commands and what the document reads from
// and shows in the window.
#include "kestrum/version.h"
#include "platform/caption.h"
#include "ui/main_window.h"

namespace kestrum {

void MainWindow::ShowNewDocument() { document_.ShowSubfile(*this); }

void MainWindow::NextSubfile() { document_.Next(*this); }

void MainWindow::PreviousSubfile() { document_.Previous(*this); }

void MainWindow::AddNewSubfile() {
  document_.AddNew(*this);
  has_changes_ = true;
}

void MainWindow::DeleteSubfile() {
  document_.Delete(*this);
  has_changes_ = true;
}

// A stored move type outside the items so survives being shown.
void MainWindow::StoreChosenMoveType() {
  document_.SetMoveType(move_type_group_->ItemIndex());
  has_changes_ = true;
}

bool MainWindow::SettleChanges() {
  if (!has_changes_) return true;
  switch (messages_.Ask("Save changes to " + document_.DisplayName() + "?")) {
    case Answer::kYes:
      SaveDocument();
      return !has_changes_;
    case Answer::kNo:
      return true;
    case Answer::kCancel:
      break;
  }
  return false;
}

void MainWindow::OpenDocument() {
  if (!SettleChanges()) return;
  const std::optional<std::string> chosen = dialogs_.OpenFileName();
  if (chosen) OpenFile(*chosen);
}

void MainWindow::OpenDroppedDocument(const std::string& path) {
  if (SettleChanges()) OpenFile(path);
}

// The window is not stored first: unsaved edits of the shown subfile go.
void MainWindow::OpenFile(const std::string& path) {
  if (!document_.Open(path, *this)) {
    messages_.ShowMessage("Can't open file");
    return;
  }
  has_changes_ = false;
}

void MainWindow::SaveDocumentAs() {
  const std::optional<std::string> chosen = dialogs_.SaveFileName();
  if (!chosen) return;
  if (!document_.SaveAs(*chosen, *this)) {
    messages_.ShowMessage("Can't save to file");
    return;
  }
  has_changes_ = false;
}

void MainWindow::SaveDocument() {
  document_.StoreSubfile(*this);
  if (!document_.HasFileName()) {
    SaveDocumentAs();
    return;
  }
  if (!document_.Save(*this)) {
    messages_.ShowMessage("Can't Save to file");
    return;
  }
  has_changes_ = false;
}

std::string MainWindow::MemoText() const { return data_memo_->Text(); }

void MainWindow::SetMemoText(const std::string& text) { data_memo_->SetText(text); }

int32_t MainWindow::MoveTypeItem() const { return move_type_group_->ItemIndex(); }

void MainWindow::SetMoveTypeItem(int32_t item) { move_type_group_->SetItemIndex(item); }

void MainWindow::SetNextEnabled(bool enabled) {
  next_button_->setEnabled(enabled);
  next_subfile_action_->setEnabled(enabled);
}

void MainWindow::SetPreviousEnabled(bool enabled) {
  previous_button_->setEnabled(enabled);
  previous_subfile_action_->setEnabled(enabled);
}

void MainWindow::SetAddNewEnabled(bool enabled) { add_new_subfile_action_->setEnabled(enabled); }

void MainWindow::SetSubfileNumber(const std::string& text) { subfile_number_box_->SetText(text); }

void MainWindow::SetDocumentName(const std::string& name) {
  SetCaption(*this, std::string(kProgramTitle) + " : " + name);
}

}  // namespace kestrum
