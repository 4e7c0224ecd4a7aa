#include "document/positions_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace kestrum {
namespace {

constexpr std::size_t HeaderSize = 128;  // count, then filler
constexpr std::size_t FillerSize = HeaderSize - 4;
constexpr char Filler = 0x2A;
constexpr std::size_t RecordHeaderSize = 12;  // Index, MoveType, Length
static_assert(kPositionsFileStartSize == HeaderSize + RecordHeaderSize);

void AppendInt32(std::string& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                         static_cast<char>((bits >> 16) & 0xFF),
                         static_cast<char>((bits >> 24) & 0xFF)};
  out.append(bytes, 4);
}

int32_t Int32At(std::string_view bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                              uint32_t{p[3]} << 24);
}

}  // namespace

std::string WritePositionsFile(std::span<const TSubfile> subfiles) {
  std::size_t size = HeaderSize;
  for (const TSubfile& record : subfiles) size += RecordHeaderSize + record.Text.size() + 1;
  std::string out;
  out.reserve(size);
  AppendInt32(out, static_cast<int32_t>(subfiles.size()));
  out.append(FillerSize, Filler);
  for (const TSubfile& record : subfiles) {
    AppendInt32(out, record.Index);
    AppendInt32(out, record.MoveType);
    // Taken from the text, which a record always holds whole, so the file
    // stays readable whatever Length says.
    AppendInt32(out, static_cast<int32_t>(record.Text.size() + 1));
    out += record.Text;
    out += '\0';
  }
  return out;
}

std::optional<std::vector<TSubfile>> ReadPositionsFile(std::string_view bytes) {
  if (bytes.size() < HeaderSize) return std::nullopt;
  const int32_t count = Int32At(bytes, 0);
  if (count < 1) return std::nullopt;
  std::size_t at = HeaderSize;
  // Every record takes at least 13 bytes, so a false count cannot make us
  // reserve more than the file could hold.
  std::vector<TSubfile> subfiles;
  subfiles.reserve(std::min<std::size_t>(count, (bytes.size() - at) / (RecordHeaderSize + 1)));
  for (int32_t i = 0; i < count; ++i) {
    if (bytes.size() - at < RecordHeaderSize) return std::nullopt;
    const int32_t index = Int32At(bytes, at);
    const int32_t moveType = Int32At(bytes, at + 4);
    const int32_t length = Int32At(bytes, at + 8);
    at += RecordHeaderSize;
    if (length < 1) return std::nullopt;
    const auto size = static_cast<std::size_t>(length);
    if (size > bytes.size() - at || bytes[at + size - 1] != '\0') return std::nullopt;
    subfiles.push_back({length, moveType, index, std::string(bytes.substr(at, size - 1))});
    at += size;
  }
  return subfiles;
}

bool StartFitsSize(std::string_view start, std::uint64_t max_size) {
  if (start.size() < kPositionsFileStartSize || max_size < kPositionsFileStartSize) return false;
  const int32_t count = Int32At(start, 0);
  const int32_t first_length = Int32At(start, HeaderSize + 8);
  const std::uint64_t after_header = max_size - HeaderSize;
  return count >= 1 && static_cast<std::uint64_t>(count) <= after_header / (RecordHeaderSize + 1) &&
         first_length >= 1 &&
         static_cast<std::uint64_t>(first_length) <= max_size - kPositionsFileStartSize;
}

}  // namespace kestrum
