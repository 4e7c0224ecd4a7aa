#include "document/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "document/bounded_read.h"
#include "document/link_target.h"
#include "document/scoped_fd.h"

namespace kestrum {
namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The owner and group first: changing them may clear mode bits. Only a
// privileged process may give a file away, and only to a group it is in, so
// a refusal keeps what can be kept.
bool KeepOwnerAndMode(int fd, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) != 0) {
    if (errno != EPERM) return false;
    if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) return false;
  }
  return fchmod(fd, old.st_mode & 0777) == 0;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
  // Non-blocking so that opening a FIFO cannot hang before fstat rejects it.
  const ScopedFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::string bytes;
  const auto size = static_cast<std::size_t>(info.st_size);
  bytes.reserve(size);
  if (!ReadInto(fd.get(), size, bytes)) return std::nullopt;
  return bytes;
}

bool WriteAllBytes(std::FILE* file, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

SafeFile::SafeFile(std::string target)
    : target_(FollowLinks(std::move(target)).value_or(std::string())) {}

SafeFile::~SafeFile() = default;

bool SafeFile::Create() {
  if (target_.empty() || temporary_.Stream() != nullptr || committed_) return false;
  // Writing over a directory or a write-protected file is refused, as
  // opening it for writing would be.
  struct stat old {};
  const bool replaces = stat(target_.c_str(), &old) == 0;
  if (replaces && (!S_ISREG(old.st_mode) || access(target_.c_str(), W_OK) != 0)) return false;
  if (!temporary_.Create(FolderOf(target_))) return false;
  if (replaces && !KeepOwnerAndMode(fileno(temporary_.Stream()), old)) {
    temporary_.Discard();
    return false;
  }
  return true;
}

bool SafeFile::Commit(std::string_view bytes, const WriteStep& write) {
  if (temporary_.Stream() == nullptr) return false;
  const bool written = write(temporary_.Stream(), bytes);
  if (!written) {
    temporary_.Discard();
    return false;
  }
  committed_ = temporary_.Publish(target_);
  return committed_;
}

}  // namespace kestrum
