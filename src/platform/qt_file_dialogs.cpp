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

QtFileDialogs::QtFileDialogs() = default;
QtFileDialogs::~QtFileDialogs() = default;

std::optional<std::string> QtFileDialogs::OpenFileName() {
  return Run(open_dialog_, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtFileDialogs::SaveFileName() {
  return Run(save_dialog_, QFileDialog::AcceptSave);
}

std::optional<std::string> QtFileDialogs::Run(ReusedDialog& reused,
                                                QFileDialog::AcceptMode mode) {
  // Made on first use: its destructor writes Qt's settings file, so only one
  // is ever made per dialog.
  if (!reused.dialog) reused.dialog = NewDialog(mode);
  if (!reused.last_chosen.isEmpty()) reused.dialog->selectFile(reused.last_chosen);
  if (reused.dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = reused.dialog->selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  reused.last_chosen = chosen.front();
  return QFile::encodeName(reused.last_chosen).toStdString();
}

}  // namespace kestrum
