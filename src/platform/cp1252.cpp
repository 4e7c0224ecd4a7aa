/*
 * Converts between bytes and QString as Latin-1, with one table correcting the range 0x80 to 0x9F:
 * decoding indexes it, encoding searches it. Both directions rely on the table's order, where
 * entry i belongs to byte 0x80 + i.
 */
#include "platform/cp1252.h"

#include <array>
#include <cstdint>

namespace kestrum {
namespace {

// Bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// U+20AC is entry 0 and gives byte 0x80. U+0081 is its own entry and survives a round trip, but
// U+0080 is in no entry and becomes '?'.
char FromUnicode(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

QString Cp1252ToQString(std::string_view bytes) {
  QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  for (QChar& c : text) {
    if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) c = QChar(kHighControls[c.unicode() - 0x80]);
  }
  return text;
}

std::string QStringToCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    char32_t c = units[i];
    // A character outside the basic plane is one character, so one '?'.
    if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
      // Consumes the low half as well; the code point, at least 0x10000, then matches nothing and
      // gives '?'.
      c = QChar::surrogateToUcs4(static_cast<char16_t>(c), units[++i]);
    }
    bytes += FromUnicode(c);
  }
  return bytes;
}

}  // namespace kestrum
