#include "document/adp_codec.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "document/adp_format.h"
#include "document/adp_records.h"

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

}  // namespace

std::uint64_t EncodedAdpSize(std::span<const Subfile> subfiles) {
  std::uint64_t size = kHeaderSize;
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

std::optional<std::vector<Subfile>> DecodeAdp(std::string_view bytes) {
  const std::optional<std::vector<AdpRecordView>> records = AdpRecords(bytes);
  if (!records) return std::nullopt;
  return SubfilesOf(*records);
}

// Every record takes at least 13 bytes, so only a count the bytes can hold
// is reserved: a false one then takes less than twice the bytes themselves.
std::optional<std::vector<AdpRecordView>> AdpRecords(std::string_view bytes) {
  std::vector<AdpRecordView> records;
  if (bytes.size() >= kHeaderSize) {
    const auto count = static_cast<std::size_t>(std::max(adp_detail::Int32At(bytes, 0), 0));
    if (count <= (bytes.size() - kHeaderSize) / (kRecordHeaderSize + 1)) records.reserve(count);
  }
  const auto keep = [&records](const AdpRecordView& record) { records.push_back(record); };
  if (ForEachAdpRecord(bytes, keep) < 0) return std::nullopt;
  return records;
}

std::vector<Subfile> SubfilesOf(std::span<const AdpRecordView> records) {
  std::vector<Subfile> subfiles;
  subfiles.reserve(records.size());
  for (const AdpRecordView& record : records) {
    subfiles.push_back({static_cast<int32_t>(record.text.size() + 1),
                        StoredMoveType(record.move_type), record.index, std::string(record.text)});
  }
  return subfiles;
}

bool AdpStartFits(std::string_view start, std::uint64_t max_size) {
  if (start.size() < adp::kStartSize || max_size < adp::kStartSize) return false;
  const int32_t count = adp_detail::Int32At(start, 0);
  const int32_t first_length = adp_detail::Int32At(start, kHeaderSize + adp::kLengthOffset);
  const std::uint64_t after_header = max_size - kHeaderSize;
  return count >= 1 &&
         static_cast<std::uint64_t>(count) <= after_header / (kRecordHeaderSize + 1) &&
         first_length >= 1 &&
         static_cast<std::uint64_t>(first_length) <= max_size - adp::kStartSize;
}

}  // namespace kestrum
