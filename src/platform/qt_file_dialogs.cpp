/*
 * Asks for the path of a document to open or save. Each request configures a fresh dialog, chooses
 * its starting folder and passes it to Run, which converts the choice to file-name bytes. The
 * folder of an accepted choice is the only state carried over, and it serves when a later call has
 * no document path.
 */
#include "platform/qt_file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrum {
namespace {

// The inverse of the encodeName in Run: paths outside this class are bytes in the file system's
// encoding.
QString Decoded(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

void SetUp(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
  // A desktop's own dialog may ignore the options below.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // An existing file's name is returned without a question, so asking is left to the caller.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(mode);
  // Open accepts a name that does not exist; opening it then fails.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("ascii positions data (*.adp)"));
  if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(QStringLiteral("adp"));
}

}  // namespace

QString QtFileDialogs::StartFolder(const std::string& document_path) const {
  if (!document_path.empty()) return QFileInfo(Decoded(document_path)).absolutePath();
  if (!last_folder_.isEmpty()) return last_folder_;
  return QDir::currentPath();
}

std::optional<std::string> QtFileDialogs::OpenFileName(const std::string& document_path) {
  QFileDialog dialog;
  SetUp(dialog, QFileDialog::AcceptOpen);
  dialog.setDirectory(StartFolder(document_path));
  return Run(dialog);
}

std::optional<std::string> QtFileDialogs::SaveFileName(const std::string& document_path) {
  QFileDialog dialog;
  SetUp(dialog, QFileDialog::AcceptSave);
  dialog.setDirectory(StartFolder(document_path));
  if (!document_path.empty()) dialog.selectFile(QFileInfo(Decoded(document_path)).fileName());
  return Run(dialog);
}

std::optional<std::string> QtFileDialogs::Run(QFileDialog& dialog) {
  // Cancelling leaves last_folder_ as it was.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  last_folder_ = QFileInfo(chosen.front()).absolutePath();
  return QFile::encodeName(chosen.front()).toStdString();
}

}  // namespace kestrum
