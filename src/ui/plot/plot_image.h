// A widget's picture in a file.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/image_formats.h"

namespace kestrum {

// False when the file cannot be written. An SVG is drawn at the screen's
// resolution, so that its texts, sizes and page are those of the window.
bool WriteImage(QWidget& widget, const QString& path, ImageFormat format);

}  // namespace kestrum
