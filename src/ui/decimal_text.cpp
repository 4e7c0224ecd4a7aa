/*
 * Turns separators between digits into points, in place.
 */
#include "ui/decimal_text.h"

namespace kestrum {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string WithDecimalPoints(std::string text, char separator) {
  if (separator == '.') return text;
  // Written as i + 1, the bound cannot wrap for empty text.
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == separator && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) text[i] = '.';
  }
  return text;
}

}  // namespace kestrum
