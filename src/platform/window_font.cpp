#include "platform/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace kestrum {
namespace {

// Faces with metrics close to the original, before the generic fallback;
// only those installed, as Qt searches at length for a family it lacks.
const QStringList& InstalledFamilies() {
  static const QStringList families = [] {
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
                               "Nimbus Sans", "Helvetica"}) {
      if (installed.contains(QLatin1String(family))) found << QLatin1String(family);
    }
    return found;
  }();
  return families;
}

}  // namespace

QFont WindowFont() {
  QFont font;
  if (!InstalledFamilies().isEmpty()) font.setFamilies(InstalledFamilies());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

}  // namespace kestrum
