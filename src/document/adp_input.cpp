#include "document/adp_input.h"

#include <cstdint>
#include <utility>

#include "document/adp_codec.h"
#include "document/adp_format.h"
#include "document/adp_records.h"

namespace kestrum {

InputStatus ReadAdpBytesFrom(InputFile& input, std::size_t stream_limit, std::string& bytes) {
  const std::optional<std::uint64_t> regular_size = input.RegularSize();
  if (regular_size && *regular_size > kAdpSizeLimit) return InputStatus::kTooLong;
  const std::uint64_t limit = regular_size.value_or(stream_limit);
  bytes.clear();
  if (!input.ReadInto(adp::kStartSize, bytes) || !AdpStartFits(bytes, limit)) {
    return InputStatus::kRefused;
  }
  // One byte past the limit tells a pipe that goes on from one that ends there.
  const std::size_t wanted = static_cast<std::size_t>(limit) + (regular_size ? 0 : 1);
  if (regular_size) bytes.reserve(wanted);
  if (!input.ReadInto(wanted, bytes)) return InputStatus::kRefused;
  if (bytes.size() > limit) return InputStatus::kTooLong;
  return AdpRecordCount(bytes) < 0 ? InputStatus::kRefused : InputStatus::kRead;
}

InputStatus ReadAdpFrom(InputFile& input, std::size_t stream_limit,
                        std::vector<Subfile>& subfiles) {
  std::string bytes;
  const InputStatus status = ReadAdpBytesFrom(input, stream_limit, bytes);
  // Sound bytes always decode.
  if (status == InputStatus::kRead) subfiles = std::move(*DecodeAdp(bytes));
  return status;
}

InputStatus ReadAdpFile(const std::string& path, std::vector<Subfile>& subfiles,
                        FileStamp& stamp) {
  InputFile input = InputFile::Open(path, InputFile::Accept::kRegularFiles);
  if (!input.IsOpen()) return InputStatus::kRefused;
  const InputStatus status = ReadAdpFrom(input, 0, subfiles);
  if (status == InputStatus::kRead) stamp = *input.Stamp();
  return status;
}

std::optional<std::vector<Subfile>> ReadAdpFile(const std::string& path) {
  std::vector<Subfile> subfiles;
  FileStamp stamp;
  if (ReadAdpFile(path, subfiles, stamp) != InputStatus::kRead) return std::nullopt;
  return subfiles;
}

}  // namespace kestrum
