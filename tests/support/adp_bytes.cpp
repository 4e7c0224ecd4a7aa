/*
 * Assembles .adp bytes by concatenation: a header, then for each record its index, move, text
 * length and text.
 */
#include "support/adp_bytes.h"

#include "document/adp_format.h"

namespace kestrum {

std::string Le32(int32_t value) {
  // Shifting an unsigned value fixes the byte order on any host: 258 gives 02 01 00 00.
  const auto bits = static_cast<uint32_t>(value);
  return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 24)};
}

std::string AdpHeader(int32_t count) {
  return Le32(count) + std::string(adp::kFillerSize, adp::kFillerByte);
}

std::string AdpRecord(int32_t index, int32_t move, const std::string& text_with_nul) {
  return Le32(index) + Le32(move) + Le32(static_cast<int32_t>(text_with_nul.size())) +
         text_with_nul;
}

std::string AdpDocument(const std::vector<AdpText>& records) {
  std::string bytes = AdpHeader(static_cast<int32_t>(records.size()));
  for (const AdpText& record : records) {
    // The NUL counts in the stored length, so "ab" is written with length 3.
    bytes += AdpRecord(record.index, record.move, record.text + '\0');
  }
  return bytes;
}

}  // namespace kestrum
