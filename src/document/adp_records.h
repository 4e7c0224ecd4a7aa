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

// The walk through a document's records, in order, that can go on as more of
// the bytes arrive: each step goes on from where the last stopped, through
// every record the bytes so far hold whole. It ends at the last record or at
// the first flaw: a count below 1, a negative Length or one beyond the end,
// a text without its terminating NUL.
class AdpRecordWalk {
 public:
  enum class Outcome { kGoingOn, kDone, kFlawed };

  // bytes: the document's first bytes, the same and more at each step;
  // complete: no more will come, so a record they cut short is a flaw.
  // Hands each record to visit once.
  template <typename Visit>
  Outcome Step(std::string_view bytes, bool complete, Visit&& visit);

  // The number of records, once done.
  int32_t Count() const { return count_; }

 private:
  template <typename Visit>
  Outcome WalkRecords(std::string_view bytes, Outcome short_of_bytes, Visit&& visit);

  Outcome outcome_ = Outcome::kGoingOn;
  bool counted_ = false;
  int32_t count_ = 0;
  int32_t walked_ = 0;
  std::size_t at_ = adp::kHeaderSize;
};

template <typename Visit>
AdpRecordWalk::Outcome AdpRecordWalk::Step(std::string_view bytes, bool complete, Visit&& visit) {
  if (outcome_ != Outcome::kGoingOn) return outcome_;
  const Outcome short_of_bytes = complete ? Outcome::kFlawed : Outcome::kGoingOn;
  if (!counted_) {
    if (bytes.size() < adp::kHeaderSize) return outcome_ = short_of_bytes;
    count_ = adp_detail::Int32At(bytes, 0);
    counted_ = true;
    if (count_ < 1) return outcome_ = Outcome::kFlawed;
  }
  return outcome_ = WalkRecords(bytes, short_of_bytes, visit);
}

template <typename Visit>
AdpRecordWalk::Outcome AdpRecordWalk::WalkRecords(std::string_view bytes, Outcome short_of_bytes,
                                                  Visit&& visit) {
  using adp_detail::Int32At;
  for (; walked_ < count_; ++walked_) {
    if (bytes.size() - at_ < adp::kRecordHeaderSize) return short_of_bytes;
    const int32_t length = Int32At(bytes, at_ + adp::kLengthOffset);
    if (length < 1) return Outcome::kFlawed;
    const std::size_t text_at = at_ + adp::kRecordHeaderSize;
    const auto size = static_cast<std::size_t>(length);
    if (size > bytes.size() - text_at) return short_of_bytes;
    if (bytes[text_at + size - 1] != '\0') return Outcome::kFlawed;
    visit(AdpRecordView{Int32At(bytes, at_ + adp::kIndexOffset),
                        Int32At(bytes, at_ + adp::kMoveTypeOffset),
                        bytes.substr(text_at, size - 1)});
    at_ = text_at + size;
  }
  return Outcome::kDone;
}

// Hands each record of the whole bytes to visit, in order, up to the first
// flaw. The count when there is none, else -1.
template <typename Visit>
int32_t ForEachAdpRecord(std::string_view bytes, Visit&& visit) {
  AdpRecordWalk walk;
  return walk.Step(bytes, true, visit) == AdpRecordWalk::Outcome::kDone ? walk.Count() : -1;
}

// The number of records when the bytes are a sound .adp document, else -1.
inline int32_t AdpRecordCount(std::string_view bytes) {
  return ForEachAdpRecord(bytes, [](const AdpRecordView&) {});
}

}  // namespace kestrum
