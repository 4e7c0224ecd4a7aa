// The save dialog for pictures, made for each use.
#include <QFile>
#include <QFileDialog>

#include "platform/qt_file_dialogs.h"

namespace kestrum {
namespace {

const QString kPngFilter = QStringLiteral("PNG image (*.png)");
const QString kSvgFilter = QStringLiteral("SVG image (*.svg)");

}  // namespace

std::optional<std::string> QtFileDialogs::SaveImageFileName() {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({kPngFilter, kSvgFilter});
  dialog.setDefaultSuffix(QStringLiteral("png"));
  // A name typed without an extension gets the one of the chosen type.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) {
                     dialog.setDefaultSuffix(filter == kSvgFilter ? QStringLiteral("svg")
                                                                  : QStringLiteral("png"));
                   });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QFile::encodeName(chosen.front()).toStdString();
}

}  // namespace kestrum
