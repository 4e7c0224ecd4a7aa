#include "files/posix/stray_sweep.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "files/posix/scoped_fd.h"
#include "files/temporary_name.h"

namespace kestrum {
namespace {

bool IsOwnRegularFile(const struct stat& info) {
  return S_ISREG(info.st_mode) && info.st_uid == geteuid();
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name is looked at again just before it goes: another sweep may have
// removed the file, and a new save taken the name, since it was opened.
void SweepIfStray(int folder, const char* name) {
  struct stat named {};
  if (fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !IsOwnRegularFile(named)) return;
  const ScopedFd file(
      openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (!file.IsOpen() || fstat(file.get(), &opened) != 0 || !SameFile(named, opened) ||
      flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
    return;
  }
  if (fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(named, opened)) {
    unlinkat(folder, name, 0);
  }
}

}  // namespace

void SweepStrayTemporaries(int folder) {
  const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  DIR* entries = fdopendir(listed);
  if (entries == nullptr) {
    close(listed);
    return;
  }
  while (const dirent* entry = readdir(entries)) {
    if (IsTemporaryName(entry->d_name)) SweepIfStray(folder, entry->d_name);
  }
  closedir(entries);
}

}  // namespace kestrum
