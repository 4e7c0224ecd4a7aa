#include "ui/plot/plot_image.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>

namespace kestrum {
namespace {

bool SaveSvg(QWidget& widget, const QString& path) {
  QSvgGenerator generator;
  generator.setFileName(path);
  generator.setSize(widget.size());
  generator.setViewBox(widget.rect());
  generator.setTitle(widget.window()->windowTitle());
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  widget.render(&painter);
  return painter.end();
}

}  // namespace

bool WriteImage(QWidget& widget, const QString& path) {
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return SaveSvg(widget, path);
  return widget.grab().save(path, "PNG");
}

}  // namespace kestrum
