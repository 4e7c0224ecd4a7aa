#include <charconv>
#include <cstring>

#include "scan/extract_positions.h"

namespace kestrum {

// from_chars ignores the C locale, so "." is the only separator. The fixed
// format stops before an exponent.
double DecimalPrefix(const char* s) {
  double value = 0;
  std::from_chars(s, s + std::strlen(s), value, std::chars_format::fixed);
  return value;
}

}  // namespace kestrum
