#pragma once

#include <QWidget>

#include <string_view>

namespace kestrum {

// Sets a window title from 8-bit text that may hold a path in the file
// system's encoding; "[*]" is shown as written, not as Qt's modified marker.
void SetCaption(QWidget& window, std::string_view caption);

}  // namespace kestrum
