// A widget's picture in a file.
#pragma once

#include <QString>
#include <QWidget>

namespace kestrum {

// SVG when the name ends in ".svg" (any case), PNG otherwise. False when the
// file cannot be written.
bool WriteImage(QWidget& widget, const QString& path);

}  // namespace kestrum
