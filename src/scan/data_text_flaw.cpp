/*
 * Classifies raw bytes by two checks, first match winning: a leading byte-order mark, then a NUL
 * anywhere.
 */
#include "scan/data_text_flaw.h"

namespace kestrum {

DataTextFlaw FindDataTextFlaw(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return DataTextFlaw::kUtf16;
  if (bytes.find('\0') != std::string_view::npos) return DataTextFlaw::kNulByte;
  return DataTextFlaw::kNone;
}

}  // namespace kestrum
