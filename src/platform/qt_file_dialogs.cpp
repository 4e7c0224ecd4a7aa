#include "platform/qt_file_dialogs.h"

#include <QFile>

namespace kestrum {
namespace {

std::unique_ptr<QFileDialog> NewDialog(QFileDialog::AcceptMode mode) {
  auto dialog = std::make_unique<QFileDialog>();
  // A desktop's own dialog may ignore the options below.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setAcceptMode(mode);
  // Open accepts a name that does not exist; opening it then fails.
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilter(QStringLiteral("ascii positions data (*.adp)"));
  dialog->setDirectory(QStringLiteral("/"));
  if (mode == QFileDialog::AcceptSave) dialog->setDefaultSuffix(QStringLiteral("adp"));
  return dialog;
}

}  // namespace

TQtFileDialogs::TQtFileDialogs() = default;
TQtFileDialogs::~TQtFileDialogs() = default;

std::optional<std::string> TQtFileDialogs::OpenFileName() {
  return Run(OpenDialog1, QFileDialog::AcceptOpen);
}

std::optional<std::string> TQtFileDialogs::SaveFileName() {
  return Run(SaveDialog1, QFileDialog::AcceptSave);
}

std::optional<std::string> TQtFileDialogs::Run(TDialog& dialog, QFileDialog::AcceptMode mode) {
  // Made on first use: its destructor writes Qt's settings file, so only one
  // is ever made per dialog.
  if (!dialog.Dialog) dialog.Dialog = NewDialog(mode);
  if (!dialog.LastChosen.isEmpty()) dialog.Dialog->selectFile(dialog.LastChosen);
  if (dialog.Dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.Dialog->selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  dialog.LastChosen = chosen.front();
  return QFile::encodeName(dialog.LastChosen).toStdString();
}

}  // namespace kestrum
