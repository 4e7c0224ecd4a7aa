/*
 * Converts a list of subfiles to one block of bytes and back. The two directions mirror each
 * other: a fixed header led by the record count, then for each record three integers and a
 * NUL-terminated text whose stored length includes the NUL. Reading checks each size against the
 * bytes left before using it and gives up at the first mismatch, so a caller gets the full list or
 * nothing. A separate check judges a file from its first bytes alone.
 */
#include "document/positions_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "document/adp_format.h"

namespace kestrum {
namespace {

using adp::kHeaderSize;
using adp::kRecordHeaderSize;

void AppendInt32(std::string& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                         static_cast<char>((bits >> 16) & 0xFF),
                         static_cast<char>((bits >> 24) & 0xFF)};
  out.append(bytes, 4);
}

// The caller must have checked that four bytes exist at this offset. Each byte is widened to
// unsigned before shifting, so a top byte of 0x80 or more does not shift into a sign bit.
int32_t Int32At(std::string_view bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                              uint32_t{p[3]} << 24);
}

}  // namespace

std::string WritePositionsFile(std::span<const Subfile> subfiles) {
  std::size_t size = kHeaderSize;
  // The extra byte is the text's NUL.
  for (const Subfile& record : subfiles) size += kRecordHeaderSize + record.text.size() + 1;
  std::string out;
  out.reserve(size);
  AppendInt32(out, static_cast<int32_t>(subfiles.size()));
  out.append(adp::kFillerSize, adp::kFillerByte);
  for (const Subfile& record : subfiles) {
    AppendInt32(out, record.index);
    AppendInt32(out, record.move_type);
    // Taken from the text, which a record always holds whole, so the file
    // stays readable whatever its length field says.
    AppendInt32(out, static_cast<int32_t>(record.text.size() + 1));
    out += record.text;
    out += '\0';
  }
  return out;
}

std::optional<std::vector<Subfile>> ReadPositionsFile(std::string_view bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  const int32_t count = Int32At(bytes, 0);
  if (count < 1) return std::nullopt;
  std::size_t at = kHeaderSize;
  // Every record takes at least 13 bytes, so a false count cannot make us
  // reserve more than the file could hold.
  std::vector<Subfile> subfiles;
  subfiles.reserve(std::min<std::size_t>(count, (bytes.size() - at) / (kRecordHeaderSize + 1)));
  for (int32_t i = 0; i < count; ++i) {
    // The offset never passes the end, so this subtraction cannot wrap.
    if (bytes.size() - at < kRecordHeaderSize) return std::nullopt;
    const int32_t index = Int32At(bytes, at + adp::kIndexOffset);
    const int32_t move_type = Int32At(bytes, at + adp::kMoveTypeOffset);
    const int32_t length = Int32At(bytes, at + adp::kLengthOffset);
    at += kRecordHeaderSize;
    if (length < 1) return std::nullopt;
    const auto size = static_cast<std::size_t>(length);
    // The size test must come first, as it keeps the index inside the buffer; a length of at least
    // 1 keeps "size - 1" from wrapping.
    if (size > bytes.size() - at || bytes[at + size - 1] != '\0') return std::nullopt;
    subfiles.push_back({length, move_type, index, std::string(bytes.substr(at, size - 1))});
    at += size;
  }
  // Bytes after the last counted record are ignored.
  return subfiles;
}

bool StartFitsSize(std::string_view start, std::uint64_t max_size) {
  if (start.size() < adp::kStartSize || max_size < adp::kStartSize) return false;
  const int32_t count = Int32At(start, 0);
  const int32_t first_length = Int32At(start, kHeaderSize + adp::kLengthOffset);
  const std::uint64_t after_header = max_size - kHeaderSize;
  // Dividing the space avoids a product that could overflow. With max_size 141, 13 bytes follow
  // the header, so only a count of 1 passes, and the first length can only be 1.
  return count >= 1 &&
         static_cast<std::uint64_t>(count) <= after_header / (kRecordHeaderSize + 1) &&
         first_length >= 1 &&
         static_cast<std::uint64_t>(first_length) <= max_size - adp::kStartSize;
}

}  // namespace kestrum
