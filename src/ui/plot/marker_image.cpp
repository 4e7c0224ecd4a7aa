#include "ui/plot/marker_image.h"

#include <QPainter>

namespace kestrum {
namespace {

// Drawn large and scaled down to the marker size by the series.
constexpr int kImageSize = 48;

}  // namespace

QImage CircleMarker(const QBrush& brush, const QColor& outline, double outline_share) {
  QImage image(kImageSize, kImageSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double pen_width = kImageSize * outline_share;
  painter.setPen(outline_share > 0 ? QPen(outline, pen_width) : QPen(Qt::NoPen));
  painter.setBrush(brush);
  const double inset = pen_width / 2;
  painter.drawEllipse(QRectF(inset, inset, kImageSize - pen_width, kImageSize - pen_width));
  return image;
}

}  // namespace kestrum
