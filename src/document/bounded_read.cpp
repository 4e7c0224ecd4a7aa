#include "document/bounded_read.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kestrum {

bool ReadInto(int fd, std::size_t size, std::string& bytes, bool stop_at_nul) {
  char chunk[1 << 16];
  while (bytes.size() < size) {
    const ssize_t got = read(fd, chunk, std::min(sizeof chunk, size - bytes.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    const auto count = static_cast<std::size_t>(got);
    const auto* nul =
        static_cast<const char*>(stop_at_nul ? std::memchr(chunk, '\0', count) : nullptr);
    if (nul != nullptr) {
      bytes.append(chunk, static_cast<std::size_t>(nul - chunk));
      return true;
    }
    bytes.append(chunk, count);
  }
  return true;
}

}  // namespace kestrum
