// The records of an .adp document's bytes, walked in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/adp_format.h"

namespace kestrum {

// One record as it stands in the bytes. The text is its Length - 1 bytes
// before the terminating NUL, which follows it in the bytes, so text.data()
// may be read as a NUL-terminated text.
struct AdpRecordView {
  int32_t index;
  int32_t move_type;
  std::string_view text;
};

namespace adp_detail {

// Little-endian, whatever the host.
inline int32_t Int32At(std::string_view bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                              uint32_t{p[3]} << 24);
}

}  // namespace adp_detail

// Hands each record to visit, in order, up to the first flaw: a count below
// 1, a negative Length or one beyond the end, a text without its terminating
// NUL. The count when there is none, else -1.
template <typename Visit>
int32_t ForEachAdpRecord(std::string_view bytes, Visit&& visit) {
  using adp_detail::Int32At;
  if (bytes.size() < adp::kHeaderSize) return -1;
  const int32_t count = Int32At(bytes, 0);
  if (count < 1) return -1;
  std::size_t at = adp::kHeaderSize;
  for (int32_t i = 0; i < count; ++i) {
    if (bytes.size() - at < adp::kRecordHeaderSize) return -1;
    const int32_t index = Int32At(bytes, at + adp::kIndexOffset);
    const int32_t move_type = Int32At(bytes, at + adp::kMoveTypeOffset);
    const int32_t length = Int32At(bytes, at + adp::kLengthOffset);
    at += adp::kRecordHeaderSize;
    if (length < 1) return -1;
    const auto size = static_cast<std::size_t>(length);
    if (size > bytes.size() - at || bytes[at + size - 1] != '\0') return -1;
    visit(AdpRecordView{index, move_type, bytes.substr(at, size - 1)});
    at += size;
  }
  return count;
}

// The number of records when the bytes are a sound .adp document, else -1.
inline int32_t AdpRecordCount(std::string_view bytes) {
  return ForEachAdpRecord(bytes, [](const AdpRecordView&) {});
}

}  // namespace kestrum
