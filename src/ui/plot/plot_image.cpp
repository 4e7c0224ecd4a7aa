#include "ui/plot/plot_image.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>

namespace kestrum {
namespace {

// QSvgGenerator assumes 72 dots per inch: a font of 8 points, 11 pixels on a
// 96-dpi screen, would come out 8 units high, the page a third too large.
bool SaveSvg(QWidget& widget, const QString& path) {
  QSvgGenerator generator;
  generator.setFileName(path);
  generator.setResolution(widget.logicalDpiX());
  generator.setSize(widget.size());
  generator.setViewBox(widget.rect());
  generator.setTitle(widget.window()->windowTitle());
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  widget.render(&painter);
  return painter.end();
}

}  // namespace

bool WriteImage(QWidget& widget, const QString& path, ImageFormat format) {
  switch (format) {
    case ImageFormat::kSvg:
      return SaveSvg(widget, path);
    case ImageFormat::kJpeg:
      return widget.grab().save(path, "JPEG");
    case ImageFormat::kPng:
      break;
  }
  return widget.grab().save(path, "PNG");
}

}  // namespace kestrum
