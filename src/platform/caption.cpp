/*
 * Decodes the caption as a file name and doubles each "[*]", which Qt then shows as one literal
 * "[*]".
 */
#include "platform/caption.h"

#include <QByteArray>
#include <QFile>

namespace kestrum {

void SetCaption(QWidget& window, std::string_view caption) {
  QString title =
      QFile::decodeName(QByteArray(caption.data(), static_cast<qsizetype>(caption.size())));
  title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  window.setWindowTitle(title);
}

}  // namespace kestrum
