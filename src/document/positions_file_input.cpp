/*
 * Reads a positions file from a descriptor in two stages: the fixed-size start, which must be
 * plausible for the size limit, and then the rest. The bytes are checked as a whole before they
 * are handed on or parsed into subfiles. Opening by path adds a regular-file test and then takes
 * the same route.
 */
#include "document/positions_file_input.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <utility>

#include "document/adp_format.h"
#include "document/bounded_read.h"
#include "document/positions_file.h"
#include "document/positions_records.h"
#include "document/scoped_fd.h"

namespace kestrum {

InputResult ReadPositionsBytesFrom(int fd, std::size_t pipe_limit, std::string& bytes) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) return InputResult::kRefused;
  const bool regular = S_ISREG(info.st_mode);
  const std::uint64_t limit = regular ? static_cast<std::uint64_t>(info.st_size) : pipe_limit;
  bytes.clear();
  if (!ReadInto(fd, adp::kStartSize, bytes) || !StartFitsSize(bytes, limit)) {
    return InputResult::kRefused;
  }
  // One byte past the limit tells a pipe that goes on from one that ends there.
  const std::size_t wanted = static_cast<std::size_t>(limit) + (regular ? 0 : 1);
  // Reserved only after the start has passed, and only for a regular file, whose size comes from
  // fstat; a pipe's limit says nothing about how much will arrive.
  if (regular) bytes.reserve(wanted);
  if (!ReadInto(fd, wanted, bytes)) return InputResult::kRefused;
  if (bytes.size() > limit) return InputResult::kTooLong;
  return SoundRecordCount(bytes) < 0 ? InputResult::kRefused : InputResult::kRead;
}

InputResult ReadPositionsFrom(int fd, std::size_t pipe_limit, std::vector<Subfile>& subfiles) {
  std::string bytes;
  // The caller's vector is replaced only on kRead, so a refused input leaves it as it was.
  const InputResult result = ReadPositionsBytesFrom(fd, pipe_limit, bytes);
  // Sound bytes always read.
  if (result == InputResult::kRead) subfiles = std::move(*ReadPositionsFile(bytes));
  return result;
}

std::optional<std::vector<Subfile>> ReadPositionsFileAt(const std::string& path) {
  const ScopedFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::vector<Subfile> subfiles;
  // The pipe limit of 0 is never used, since this same descriptor was just found to be a regular
  // file.
  if (ReadPositionsFrom(fd.get(), 0, subfiles) != InputResult::kRead) return std::nullopt;
  return subfiles;
}

}  // namespace kestrum
