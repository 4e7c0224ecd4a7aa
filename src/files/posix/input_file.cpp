#include "files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "files/posix/stat_stamp.h"

namespace kestrum {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;

std::optional<FileStamp> RegularStamp(const struct stat& info) {
  if (!S_ISREG(info.st_mode)) return std::nullopt;
  return StampFromStat(info);
}

}  // namespace

InputFile::InputFile(int descriptor, bool owned, std::optional<FileStamp> stamp)
    : descriptor_(descriptor), owned_(owned), stamp_(stamp) {}

InputFile::InputFile(InputFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      owned_(std::exchange(other.owned_, false)),
      stamp_(other.stamp_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    if (owned_) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    owned_ = std::exchange(other.owned_, false);
    stamp_ = other.stamp_;
  }
  return *this;
}

InputFile::~InputFile() {
  if (owned_) close(descriptor_);
}

InputFile InputFile::Open(const std::string& path, Accept accept) {
  const int flags = O_RDONLY | O_CLOEXEC | (accept == Accept::kRegularFiles ? O_NONBLOCK : 0);
  InputFile input(open(path.c_str(), flags), true, std::nullopt);
  struct stat info {};
  if (!input.IsOpen()) return input;
  const bool accepted = fstat(input.descriptor_, &info) == 0 && !S_ISDIR(info.st_mode) &&
                        (accept == Accept::kAnyInput || S_ISREG(info.st_mode));
  if (!accepted) return InputFile(-1, false, std::nullopt);
  input.stamp_ = RegularStamp(info);
  return input;
}

InputFile InputFile::Borrowed(int descriptor) {
  struct stat info {};
  if (fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode)) return {-1, false, std::nullopt};
  return {descriptor, false, RegularStamp(info)};
}

std::optional<std::uint64_t> InputFile::RegularSize() const {
  if (!stamp_) return std::nullopt;
  return stamp_->size;
}

bool InputFile::ReadInto(std::size_t size, std::string& bytes, bool stop_at_nul) {
  std::size_t filled = bytes.size();
  while (filled < size) {
    if (bytes.size() == filled) {
      bytes.resize(std::min(size, std::max({bytes.capacity(), filled * 2, filled + kChunk})));
    }
    const ssize_t got = read(descriptor_, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      bytes.resize(filled);
      return got == 0;
    }
    const char* begin = bytes.data() + filled;
    filled += static_cast<std::size_t>(got);
    const void* nul =
        stop_at_nul ? std::memchr(begin, '\0', static_cast<std::size_t>(got)) : nullptr;
    if (nul != nullptr) {
      bytes.resize(static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()) + 1);
      return true;
    }
  }
  bytes.resize(filled);
  return true;
}

}  // namespace kestrum
