#include "document/bounded_read.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kestrum {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;

}  // namespace

// Reads straight into the string, which grows to what the caller reserved
// or by doubling, so a pipe's limit is never allocated up front.
bool ReadInto(int fd, std::size_t size, std::string& bytes, bool stop_at_nul) {
  std::size_t filled = bytes.size();
  while (filled < size) {
    if (bytes.size() == filled) {
      bytes.resize(std::min(size, std::max({bytes.capacity(), filled * 2, filled + kChunk})));
    }
    const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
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
      bytes.resize(static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()));
      return true;
    }
  }
  bytes.resize(filled);
  return true;
}

}  // namespace kestrum
