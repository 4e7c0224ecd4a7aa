#include "files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "files/posix/link_target.h"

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
