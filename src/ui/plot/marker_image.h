// The pictures a series draws at its points: one image blitted per point
// rather than a graphics item each, which a long recording makes thousands of.
#pragma once

#include <QBrush>
#include <QImage>
#include <QPen>

namespace kestrum {

// A circle filled with brush and outlined with pen, the pen's width given as
// a share of the diameter, since the series draws the image at its marker
// size.
QImage CircleMarker(const QBrush& brush, const QColor& outline, double outline_share);

}  // namespace kestrum
