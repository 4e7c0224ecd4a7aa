#include "files/posix/temporary_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files/posix/pending_temporary.h"
#include "files/temporary_name.h"

namespace kestrum {
namespace {

constexpr int kNameAttempts = 100;

// Errors that say the kernel or the file system has no unnamed files.
bool RefusesUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Errors that say the file system has no hard links.
bool RefusesLinks(int error) { return error == EPERM || error == EOPNOTSUPP; }

std::string ProcPath(std::FILE* stream) {
  return "/proc/self/fd/" + std::to_string(fileno(stream));
}

bool IsNamedBy(int folder, const std::string& name, int fd) {
  struct stat named {};
  struct stat open {};
  return fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// A file system without locks has no sweep either.
bool Lock(int fd) { return flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

// Makes the folder's new entry durable; a folder that cannot be synced
// (opened as a path only, or a file system that refuses) leaves the save done.
void SyncFolder(int folder) { fsync(folder); }

}  // namespace

TemporaryFile::~TemporaryFile() { Discard(); }

bool TemporaryFile::Create(int folder, mode_t mode) {
  if (stream_ != nullptr) return false;
  folder_ = folder;
  // The unnamed file is given a name through /proc, which must be there.
  if (access("/proc/self/fd", X_OK) == 0) {
    const int fd = openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) {
      Lock(fd);
      return Open(fd);
    }
    if (!RefusesUnnamedFiles(errno)) return false;
  }
  return CreateNamed(folder, mode);
}

// A sweep in another process may find the file between its creation and its
// lock and take it for a stray: the name is then tried again.
bool TemporaryFile::CreateNamed(int folder, mode_t mode) {
  if (stream_ != nullptr) return false;
  folder_ = folder;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = RandomTemporaryName();
    DeferredSignals held;
    const int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno != EEXIST) return false;
      continue;
    }
    held.Hold(folder, name);
    if (Lock(fd) && IsNamedBy(folder, name, fd)) {
      name_ = name;
      return Open(fd);
    }
    if (IsNamedBy(folder, name, fd)) unlinkat(folder, name.c_str(), 0);
    held.Release();
    close(fd);
  }
  errno = EEXIST;
  return false;
}

bool TemporaryFile::Open(int fd) {
  stream_ = fdopen(fd, "wb");
  if (stream_ != nullptr) return true;
  const int error = errno;
  close(fd);
  Discard();
  errno = error;
  return false;
}

bool TemporaryFile::Sync() {
  return stream_ != nullptr && std::fflush(stream_) == 0 && fsync(fileno(stream_)) == 0;
}

// The stream is closed only once the file has its name, so its lock covers
// every moment the file is named; its bytes are synced, so a late close
// error cannot lose them.
bool TemporaryFile::Publish(const std::string& name, bool replace) {
  if (stream_ == nullptr) return false;
  if (!Name(name, replace)) {
    const int error = errno;
    Discard();
    errno = error;
    return false;
  }
  std::fclose(stream_);
  stream_ = nullptr;
  SyncFolder(folder_);
  return true;
}

// Without replacing, the unnamed file is linked straight to the name, which
// fails when the name is taken; rename would replace it.
bool TemporaryFile::Name(const std::string& name, bool replace) {
  DeferredSignals held;
  if (!IsNamed()) {
    if (!replace) {
      return linkat(AT_FDCWD, ProcPath(stream_).c_str(), folder_, name.c_str(),
                    AT_SYMLINK_FOLLOW) == 0;
    }
    if (!LinkIntoFolder(held)) return false;
  }
  bool named = false;
  if (replace) {
    named = renameat(folder_, name_.c_str(), folder_, name.c_str()) == 0;
  } else if (linkat(folder_, name_.c_str(), folder_, name.c_str(), 0) == 0) {
    // The document is saved; a temporary name that will not go is a stray
    // for the next save to sweep.
    unlinkat(folder_, name_.c_str(), 0);
    named = true;
  } else if (RefusesLinks(errno)) {
    named = renameat2(folder_, name_.c_str(), folder_, name.c_str(), RENAME_NOREPLACE) == 0;
  }
  if (!named) return false;
  held.Release();
  name_.clear();
  return true;
}

// Gives the complete unnamed file a unique name; rename then replaces the
// target in one step, which linking onto an existing name cannot.
bool TemporaryFile::LinkIntoFolder(DeferredSignals& held) {
  const std::string source = ProcPath(stream_);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = RandomTemporaryName();
    held.Hold(folder_, name);
    if (linkat(AT_FDCWD, source.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name_ = name;
      return true;
    }
    held.Release();
    if (errno != EEXIST) return false;
  }
  return false;
}

void TemporaryFile::Discard() {
  if (IsNamed()) {
    DeferredSignals held;
    unlinkat(folder_, name_.c_str(), 0);
    held.Release();
    name_.clear();
  }
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
}

}  // namespace kestrum
