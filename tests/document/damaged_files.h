// Positions files the reader must refuse whole, one per rule.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/adp_bytes.h"

namespace kestrum {

// The name becomes the suffix of a test name, so it must be unique and hold only letters, digits
// and underscores.
struct DamagedCase {
  const char* name;
  std::string bytes;
};

inline void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

inline std::vector<DamagedCase> DamagedFiles() {
  using namespace std::string_literals;
  // The s suffix keeps embedded NULs. This record takes 17 bytes: 12 of record header and 5 of
  // text with its NUL.
  const std::string valid = AdpRecord(0, 0, "1\r\n2\0"s);
  // Builds only the 12-byte record header, so a case can promise a length its text does not have:
  // header(6) before three bytes runs three past the end.
  const auto header = [](int32_t length) { return Le32(0) + Le32(0) + Le32(length); };
  return {
      {"Empty", ""},
      {"ShorterThanTheHeader", (AdpHeader(1) + valid).substr(0, 100)},
      {"HeaderOnly", AdpHeader(1)},
      {"CountZero", AdpHeader(0) + valid},
      {"CountNegative", AdpHeader(-1) + valid},
      {"RecordHeaderCut", AdpHeader(1) + valid.substr(0, 8)},
      {"LengthNegative", AdpHeader(1) + header(-5) + "abc"s},
      {"LengthZero", AdpHeader(1) + header(0)},
      {"LengthPastTheEnd", AdpHeader(1) + header(6) + "ab\0"s},
      {"LengthOfTwoGigabytes", AdpHeader(1) + header(INT32_MAX) + "\0"s},
      {"TextWithoutNul", AdpHeader(1) + header(3) + "abc"s},
      {"NulNotLast", AdpHeader(1) + header(3) + "a\0c"s},
      {"SecondRecordMissing", AdpHeader(2) + valid},
      {"SecondRecordCut", AdpHeader(2) + valid + valid.substr(0, 14)},
      {"HugeCountTinyFile", AdpHeader(INT32_MAX) + valid},
  };
}

}  // namespace kestrum
