#include "platform/qt_file_dialogs.h"

#include <QFile>

namespace kestrum {
namespace {

void SetUp(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
  // A desktop's own dialog may ignore the options below.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(mode);
  // Open accepts a name that does not exist; opening it then fails.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("ascii positions data (*.adp)"));
  dialog.setDirectory(QStringLiteral("/"));
  if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(QStringLiteral("adp"));
}

}  // namespace

std::optional<std::string> QtFileDialogs::OpenFileName() {
  return Run(last_opened_, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtFileDialogs::SaveFileName() {
  return Run(last_saved_, QFileDialog::AcceptSave);
}

std::optional<std::string> QtFileDialogs::Run(QString& last_chosen, QFileDialog::AcceptMode mode) {
  QFileDialog dialog;
  SetUp(dialog, mode);
  if (!last_chosen.isEmpty()) dialog.selectFile(last_chosen);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  last_chosen = chosen.front();
  return QFile::encodeName(last_chosen).toStdString();
}

}  // namespace kestrum
