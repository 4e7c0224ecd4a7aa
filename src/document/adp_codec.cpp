/*
 * Turns subfiles into the bytes of an .adp document and back, and judges from a file's first bytes
 * whether the rest can be sound. Encoding reserves the size it has computed, then appends the
 * header and the records in order. Decoding leaves the checking to the record walk and only copies
 * what that hands over.
 */
#include "document/adp_codec.h"

#include <cstddef>
#include <cstdint>

#include "document/adp_format.h"
#include "document/adp_records.h"

namespace kestrum {
namespace {

using adp::kHeaderSize;
using adp::kRecordHeaderSize;

void AppendInt32(std::string& out, int32_t value) {
  // Shifts work on an unsigned copy, so negative values need no special case: -2 becomes
  // 0xFFFFFFFE and is written as FE FF FF FF.
  const auto bits = static_cast<uint32_t>(value);
  const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                         static_cast<char>((bits >> 16) & 0xFF),
                         static_cast<char>((bits >> 24) & 0xFF)};
  out.append(bytes, 4);
}

}  // namespace

std::uint64_t EncodedAdpSize(std::span<const Subfile> subfiles) {
  std::uint64_t size = kHeaderSize;
  // The extra 1 is the text's NUL: a single subfile with the text "abc" takes 128 + 12 + 3 + 1 =
  // 144 bytes.
  for (const Subfile& record : subfiles) size += kRecordHeaderSize + record.text.size() + 1;
  return size;
}

std::string EncodeAdp(std::span<const Subfile> subfiles) {
  std::string out;
  out.reserve(static_cast<std::size_t>(EncodedAdpSize(subfiles)));
  AppendInt32(out, static_cast<int32_t>(subfiles.size()));
  out.append(adp::kFillerSize, adp::kFillerByte);
  for (const Subfile& record : subfiles) {
    AppendInt32(out, record.index);
    AppendInt32(out, record.move_type.Value());
    // Taken from the text, which a record always holds whole, so the file
    // stays readable whatever its length field says.
    AppendInt32(out, static_cast<int32_t>(record.text.size() + 1));
    out += record.text;
    out += '\0';
  }
  return out;
}

// A sound file is walked twice: once to count and check, once to copy, so
// nothing is reserved on a false count.
std::optional<std::vector<Subfile>> DecodeAdp(std::string_view bytes) {
  const int32_t count = AdpRecordCount(bytes);
  if (count < 0) return std::nullopt;
  std::vector<Subfile> subfiles;
  subfiles.reserve(static_cast<std::size_t>(count));
  ForEachAdpRecord(bytes, [&subfiles](const AdpRecordView& record) {
    subfiles.push_back({static_cast<int32_t>(record.text.size() + 1), StoredMoveType(record.move_type),
                        record.index, std::string(record.text)});
  });
  return subfiles;
}

bool AdpStartFits(std::string_view start, std::uint64_t max_size) {
  if (start.size() < adp::kStartSize || max_size < adp::kStartSize) return false;
  const int32_t count = adp_detail::Int32At(start, 0);
  const int32_t first_length = adp_detail::Int32At(start, kHeaderSize + adp::kLengthOffset);
  // Cannot wrap, since max_size is at least 140 here. A record takes 13 bytes or more, so with
  // max_size 166 the 38 bytes left allow a count of 2 but not 3.
  const std::uint64_t after_header = max_size - kHeaderSize;
  return count >= 1 &&
         static_cast<std::uint64_t>(count) <= after_header / (kRecordHeaderSize + 1) &&
         first_length >= 1 &&
         static_cast<std::uint64_t>(first_length) <= max_size - adp::kStartSize;
}

}  // namespace kestrum
