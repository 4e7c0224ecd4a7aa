// The subfile commands, the file commands and what the document reads from
// and shows in the window.
#include "kestrum/version.h"
#include "platform/caption.h"
#include "ui/main_window.h"

namespace kestrum {

// The Add New item is never disabled.
void MainWindow::ShowCurrentSubfile() {
  next_button_->setEnabled(document_.CanGoNext());
  next_subfile_action_->setEnabled(document_.CanGoNext());
  previous_button_->setEnabled(document_.CanGoPrevious());
  previous_subfile_action_->setEnabled(document_.CanGoPrevious());
  subfile_number_box_->SetText(std::to_string(document_.CurrentIndex()));
  const std::optional<MoveType> type = document_.Current().move_type.Type();
  move_type_group_->SetItemIndex(type ? static_cast<int>(*type) : -1);
  data_memo_->SetText(document_.Current().text);
  SetCaption(*this, std::string(kProgramTitle) + " : " + document_.DisplayName());
  memo_edited_since_plot_ = false;
  UpdatePlotHint();
}

void MainWindow::NextSubfile() {
  document_.Next(data_memo_->Text());
  ShowCurrentSubfile();
}

void MainWindow::PreviousSubfile() {
  document_.Previous(data_memo_->Text());
  ShowCurrentSubfile();
}

void MainWindow::AddNewSubfile() {
  document_.AddNew(data_memo_->Text());
  ShowCurrentSubfile();
}

void MainWindow::DeleteSubfile() {
  const int32_t count = document_.SubfileCount();
  document_.Delete();
  if (document_.SubfileCount() != count) ++subfile_numbering_;
  ShowCurrentSubfile();
}

// Only the user's choice gets here, so an item is selected.
void MainWindow::StoreChosenMoveType() {
  document_.SetMoveType(static_cast<MoveType>(move_type_group_->ItemIndex()));
  UpdatePlotHint();
}

bool MainWindow::SettleChanges() {
  if (!document_.HasChanges()) return true;
  switch (messages_.Ask("Save changes to " + document_.DisplayName() + "?")) {
    case Answer::kYes:
      SaveDocument();
      return !document_.HasChanges();
    case Answer::kNo:
      return true;
    case Answer::kCancel:
      break;
  }
  return false;
}

void MainWindow::OpenDocument() {
  if (!SettleChanges()) return;
  const std::optional<std::string> chosen = dialogs_.OpenFileName(document_.SavedFileName());
  if (chosen) OpenFile(*chosen);
}

void MainWindow::OpenDroppedDocument(const std::string& path) {
  if (SettleChanges()) OpenFile(path);
}

// The window is not stored first: unsaved edits of the shown subfile go.
void MainWindow::OpenFile(const std::string& path) {
  if (!document_.Open(path)) {
    messages_.ShowMessage("Can't open file");
    return;
  }
  ++subfile_numbering_;
  ShowCurrentSubfile();
}

void MainWindow::SaveDocumentAs() {
  const std::optional<std::string> chosen = dialogs_.SaveFileName(document_.SavedFileName());
  if (!chosen) return;
  if (!document_.SaveAs(*chosen, data_memo_->Text())) {
    messages_.ShowMessage("Can't save to file");
    return;
  }
  ShowCurrentSubfile();
}

void MainWindow::SaveDocument() {
  document_.Store(data_memo_->Text());
  if (!document_.HasFileName()) {
    SaveDocumentAs();
    return;
  }
  if (!document_.Save()) {
    messages_.ShowMessage("Can't Save to file");
    return;
  }
  ShowCurrentSubfile();
}

}  // namespace kestrum
