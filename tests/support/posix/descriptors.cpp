/*
 * Implements the descriptor helpers with POSIX calls, which have no separate binary mode.
 */
#include "support/descriptors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrum {

void ScopedDescriptor::Close() {
  if (descriptor_ >= 0) close(descriptor_);
  // Forgetting the number keeps the destructor from closing it again after the system has reused
  // it.
  descriptor_ = -1;
}

int OpenToRead(const std::string& path) { return open(path.c_str(), O_RDONLY); }

int OpenFolder(const std::string& path) { return open(path.c_str(), O_RDONLY | O_DIRECTORY); }

std::int64_t ReadOffset(int descriptor) { return lseek(descriptor, 0, SEEK_CUR); }

bool MakePipe(int ends[2]) { return pipe(ends) == 0; }

bool WriteAll(int descriptor, std::string_view bytes) {
  return write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

Fifo::Fifo(const std::string& folder) {
  const std::string path = folder + "/fifo";
  // path_ stays empty when the name is already taken, so the destructor unlinks only a FIFO made
  // here.
  if (mkfifo(path.c_str(), 0600) == 0) path_ = path;
}

Fifo::~Fifo() {
  if (!path_.empty()) unlink(path_.c_str());
}

}  // namespace kestrum
