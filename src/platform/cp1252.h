// 8-bit text of the Windows-1252 code page, the form every text of the
// program takes outside Qt.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace kestrum {

// Every byte maps to one character; the five bytes the code page leaves
// undefined map to the C1 control characters of the same code.
QString Cp1252ToQString(std::string_view bytes);

// The inverse; a character the code page cannot hold becomes '?'.
std::string QStringToCp1252(const QString& text);

}  // namespace kestrum
