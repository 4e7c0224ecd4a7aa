#include "platform/window_font.h"

#include <QStringList>

namespace kestrum {

QFont WindowFont() {
  QFont font;
  // Faces with metrics close to the original, before the generic fallback.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

}  // namespace kestrum
