#include <cstdint>

#include "scan/extract_positions.h"

namespace kestrum {

namespace {

bool IsLeadingSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

// Like strtol, but 32-bit and wrapping instead of saturating; unsigned
// arithmetic keeps the overflow defined.
int32_t Int(const char* s) {
  while (IsLeadingSpace(*s)) ++s;
  const bool negative = *s == '-';
  if (*s == '+' || *s == '-') ++s;
  uint32_t value = 0;
  for (; *s >= '0' && *s <= '9'; ++s) value = value * 10u + static_cast<uint32_t>(*s - '0');
  return static_cast<int32_t>(negative ? 0u - value : value);
}

}  // namespace kestrum
