/*
 * Converts the locale's separator to the code page; an empty, longer or '?' result falls back to
 * '.'.
 */
#include "platform/decimal_separator.h"

#include <QLocale>

#include "platform/cp1252.h"

namespace kestrum {

char DecimalSeparator() {
  const std::string separator = QStringToCp1252(QLocale::system().decimalPoint());
  return separator.size() == 1 && separator[0] != '?' ? separator[0] : '.';
}

}  // namespace kestrum
