#pragma once

#include <QFont>

namespace kestrum {

// "MS Sans Serif" at 8 points (11 pixels) where installed, else the nearest
// sans-serif face at the same pixel size.
QFont WindowFont();

}  // namespace kestrum
