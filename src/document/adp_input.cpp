#include "document/adp_input.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "document/adp_codec.h"
#include "document/adp_format.h"
#include "document/adp_records.h"

namespace kestrum {
namespace {

// A pipe's bytes go into a block of this size at first, which doubles as it fills.
constexpr std::size_t kFirstStreamBlock = std::size_t{1} << 16;
// A regular file is read a piece of this size at a time, and the records of
// each piece walked as it arrives: a usual document in one read, since many
// smaller reads cost more than the walk's cache misses save; a huge one that
// is flawed early stops early.
constexpr std::size_t kPieceSize = std::size_t{1} << 26;

// Bytes read into a block that is never filled with anything else first.
class ReadBlock {
 public:
  explicit ReadBlock(std::size_t capacity)
      : bytes_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {}

  void Append(std::span<const char> bytes) {
    std::memcpy(bytes_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
  }

  // Reads up to piece bytes more, no more than wanted in all, growing the
  // block when it is full; how many, 0 at the end of the input, empty on a
  // read error.
  std::optional<std::size_t> ReadPiece(InputFile& input, std::size_t wanted, std::size_t piece) {
    if (size_ == capacity_ && capacity_ < wanted) Grow(std::min(wanted, 2 * capacity_));
    const std::size_t room = std::min({wanted, capacity_, size_ + piece}) - size_;
    const std::optional<std::size_t> got = input.ReadUpTo({bytes_.get() + size_, room});
    if (got) size_ += *got;
    return got;
  }

  std::string_view Bytes() const { return {bytes_.get(), size_}; }
  std::unique_ptr<char[]> Release() { return std::move(bytes_); }

 private:
  void Grow(std::size_t capacity) {
    std::unique_ptr<char[]> grown = std::make_unique_for_overwrite<char[]>(capacity);
    std::memcpy(grown.get(), bytes_.get(), size_);
    bytes_ = std::move(grown);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> bytes_;
  std::size_t capacity_;
  std::size_t size_ = 0;
};

// A regular file's block is allocated once and never moves, so its records
// are walked piece by piece as they arrive; reading stops after the last.
// The start check bounds the count by the file's size, so reserving it
// takes less than twice that.
InputStatus ReadRegularAdp(InputFile& input, std::size_t size, std::span<const char> start,
                           AdpContents& contents) {
  ReadBlock block(size);
  block.Append(start);
  std::vector<AdpRecordView> records;
  records.reserve(static_cast<std::size_t>(adp_detail::Int32At({start.data(), start.size()}, 0)));
  AdpRecordWalk walk;
  const auto keep = [&records](const AdpRecordView& record) { records.push_back(record); };
  AdpRecordWalk::Outcome outcome = AdpRecordWalk::Outcome::kGoingOn;
  while (outcome == AdpRecordWalk::Outcome::kGoingOn) {
    const std::optional<std::size_t> got = block.ReadPiece(input, size, kPieceSize);
    if (!got) return InputStatus::kRefused;
    const bool complete = *got == 0 || block.Bytes().size() == size;
    outcome = walk.Step(block.Bytes(), complete, keep);
  }
  if (outcome == AdpRecordWalk::Outcome::kFlawed) return InputStatus::kRefused;
  contents = AdpContents(block.Release(), std::move(records));
  return InputStatus::kRead;
}

// A pipe's length is known only at its end, where its records are walked.
// One byte past the limit tells a pipe that goes on from one that ends there.
InputStatus ReadStreamAdp(InputFile& input, std::size_t limit, std::span<const char> start,
                          AdpContents& contents) {
  const std::size_t wanted = limit + 1;
  ReadBlock block(std::min(wanted, kFirstStreamBlock));
  block.Append(start);
  for (;;) {
    const std::optional<std::size_t> got = block.ReadPiece(input, wanted, wanted);
    if (!got) return InputStatus::kRefused;
    if (*got == 0 || block.Bytes().size() == wanted) break;
  }
  const std::size_t size = block.Bytes().size();
  if (size > limit) return InputStatus::kTooLong;
  std::optional<AdpContents> read = AdpContents::Of(block.Release(), size);
  if (!read) return InputStatus::kRefused;
  contents = std::move(*read);
  return InputStatus::kRead;
}

}  // namespace

InputStatus ReadAdpContentsFrom(InputFile& input, std::size_t stream_limit, AdpContents& contents) {
  const std::optional<std::uint64_t> regular_size = input.RegularSize();
  if (regular_size && *regular_size > kAdpSizeLimit) return InputStatus::kTooLong;
  const std::uint64_t limit = regular_size.value_or(stream_limit);
  char start[adp::kStartSize];
  const std::optional<std::size_t> start_size = input.ReadUpTo(start);
  if (!start_size || !AdpStartFits({start, *start_size}, limit)) return InputStatus::kRefused;
  const auto size = static_cast<std::size_t>(limit);
  return regular_size ? ReadRegularAdp(input, size, start, contents)
                      : ReadStreamAdp(input, size, start, contents);
}

InputStatus ReadAdpFrom(InputFile& input, std::size_t stream_limit,
                        std::vector<Subfile>& subfiles) {
  AdpContents contents;
  const InputStatus status = ReadAdpContentsFrom(input, stream_limit, contents);
  if (status == InputStatus::kRead) subfiles = contents.ToSubfiles();
  return status;
}

InputStatus ReadAdpFile(const std::string& path, std::vector<Subfile>& subfiles, FileStamp& stamp) {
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
