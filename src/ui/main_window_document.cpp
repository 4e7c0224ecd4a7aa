// The subfile commands, the file commands and what the document reads from
// and shows in the window.
#include "files/shown_name.h"
#include "kestrum/version.h"
#include "platform/caption.h"
#include "scan/data_text_flaw.h"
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
  document_.Next(ShownText());
  ShowCurrentSubfile();
}

void MainWindow::PreviousSubfile() {
  document_.Previous(ShownText());
  ShowCurrentSubfile();
}

void MainWindow::AddNewSubfile() {
  document_.AddNew(ShownText());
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

// What the document stores is cut at a NUL: said once for each text so cut.
std::string MainWindow::ShownText() {
  std::string text = data_memo_->Text();
  if (text != flawed_text_told_) {
    flawed_text_told_.clear();
    if (TellFlaw(text)) flawed_text_told_ = text;
  }
  return text;
}

bool MainWindow::TellFlaw(std::string_view bytes) {
  switch (FindDataTextFlaw(bytes)) {
    case DataTextFlaw::kNone:
      return false;
    case DataTextFlaw::kNulByte:
      messages_.ShowMessage("The data text ends at its first NUL byte");
      return true;
    case DataTextFlaw::kUtf16:
      messages_.ShowMessage(
          "The data text is UTF-16; it is read as 8-bit text up to its first NUL byte");
      return true;
  }
  return false;
}

bool MainWindow::SettleChanges() {
  if (!document_.HasChanges()) return true;
  switch (messages_.Ask("Save changes to " + ShownFileName(document_.DisplayName()) + "?")) {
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
  if (!document_.SaveAs(*chosen, ShownText())) {
    ReportFailedSave("Can't save to file");
    return;
  }
  ShowCurrentSubfile();
}

// Another program's changes to the file are not written over unasked.
void MainWindow::SaveDocument() {
  document_.Store(ShownText());
  if (!document_.HasFileName()) {
    SaveDocumentAs();
    return;
  }
  if (document_.ChangedOnDisk() &&
      messages_.Ask(ShownFileName(document_.DisplayName()) +
                    " changed on disk since it was opened. Save over it?") != Answer::kYes) {
    return;
  }
  if (!document_.Save()) {
    ReportFailedSave("Can't Save to file");
    return;
  }
  ShowCurrentSubfile();
}

// A save in place that could not put the old bytes back leaves them in a copy.
void MainWindow::ReportFailedSave(std::string_view message) {
  messages_.ShowMessage(message);
  if (!document_.KeptCopy().empty()) {
    messages_.ShowMessage("The old document is kept in: " + ShownFileName(document_.KeptCopy()));
  }
}

}  // namespace kestrum
