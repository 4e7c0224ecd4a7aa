// The save dialog for pictures, made for each use.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <vector>

#include "platform/image_formats.h"
#include "platform/qt_file_dialogs.h"

namespace kestrum {
namespace {

QString WithSuffix(const QString& name, ImageFormat format) {
  const QFileInfo file(name);
  if (file.suffix().isEmpty() || !ImageFormatOfName(name)) return name;
  return name.left(name.size() - file.suffix().size()) + ImageSuffix(format);
}

}  // namespace

std::optional<std::string> QtFileDialogs::SaveImageFileName(const std::string& document_path,
                                                            const std::string& name) {
  const std::vector<ImageFormat> formats = OfferedImageFormats();
  QStringList filters;
  for (const ImageFormat format : formats) filters << ImageFilter(format);
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QStringLiteral("Save image"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(ImageSuffix(formats.front()));
  dialog.setDirectory(StartFolder(document_path));
  const QString base = QFile::decodeName(QByteArray::fromStdString(name));
  dialog.selectFile(base + u'.' + ImageSuffix(formats.front()));
  // A name typed without an extension gets the one of the chosen type; one
  // with the extension of another offered type takes the chosen one's.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    const ImageFormat format = formats[static_cast<std::size_t>(filters.indexOf(filter))];
    dialog.setDefaultSuffix(ImageSuffix(format));
    if (auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      typed->setText(WithSuffix(typed->text(), format));
    }
  });
  return Run(dialog);
}

}  // namespace kestrum
