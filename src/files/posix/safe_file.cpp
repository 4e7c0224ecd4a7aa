#include "files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "files/posix/in_place_write.h"
#include "files/posix/metadata_copy.h"
#include "files/posix/save_target.h"
#include "files/posix/scoped_fd.h"
#include "files/posix/stat_stamp.h"
#include "files/posix/stray_sweep.h"
#include "files/posix/temporary_file.h"

namespace kestrum {

struct SafeFile::State {
  State(std::string target, Overwrite mode) : path(std::move(target)), overwrite(mode) {}

  std::string path;
  Overwrite overwrite;
  std::optional<SaveTarget> target;
  // The file replaced: open for reading its metadata, or for reading and
  // writing once it is to be written in place.
  ScopedFd old_file;
  TemporaryFile temporary;
  bool created = false;
  bool in_place = false;
  bool committed = false;
  bool name_taken = false;
  std::optional<FileStamp> stamp;
  std::string kept_copy;
};

namespace {

bool NoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Another file system, or the same one bound onto the name: a rename onto
// it fails, and would not reach the file seen there anyway.
bool MountedOnItsName(const SaveTarget& target) {
  struct statx file {};
  struct statx folder {};
  if (statx(target.folder.get(), target.name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &file) !=
          0 ||
      statx(target.folder.get(), "", AT_EMPTY_PATH, STATX_MNT_ID, &folder) != 0) {
    return false;
  }
  if (file.stx_dev_major != folder.stx_dev_major || file.stx_dev_minor != folder.stx_dev_minor) {
    return true;
  }
  return (file.stx_mask & folder.stx_mask & STATX_MNT_ID) != 0 &&
         file.stx_mnt_id != folder.stx_mnt_id;
}

// Opens the file that has the target's name, checking it is the one looked
// at; flags O_RDONLY or O_RDWR.
ScopedFd OpenExisting(SaveTarget& target, int flags) {
  ScopedFd file(openat(target.folder.get(), target.name.c_str(),
                       flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat info {};
  if (!file.IsOpen() || fstat(file.get(), &info) != 0 || !SameFile(info, *target.existing)) {
    return ScopedFd();
  }
  target.existing = info;
  return file;
}

// Writing over a folder, a device or a write-protected file is refused, as
// opening it for writing would be.
bool MayReplace(const SaveTarget& target) {
  return S_ISREG(target.existing->st_mode) &&
         faccessat(target.folder.get(), target.name.c_str(), W_OK, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

SafeFile::SafeFile(std::string target, Overwrite overwrite)
    : state_(std::make_unique<State>(std::move(target), overwrite)) {}

SafeFile::~SafeFile() = default;

bool SafeFile::Create() {
  State& s = *state_;
  if (s.created || s.committed) return false;
  s.target = FindSaveTarget(s.path, s.overwrite == Overwrite::kReplace);
  if (!s.target) return false;
  SaveTarget& target = *s.target;
  const bool replaces = target.existing.has_value();
  if (replaces && s.overwrite == Overwrite::kNever) {
    s.name_taken = true;
    return false;
  }
  if (replaces &&
      (!MayReplace(target) || !(s.old_file = OpenExisting(target, O_RDONLY)).IsOpen())) {
    return false;
  }
  if (target.folder_readable) SweepStrayTemporaries(target.folder.get());
  s.in_place = replaces && (target.existing->st_nlink > 1 || MountedOnItsName(target));
  if (!s.in_place && !s.temporary.Create(target.folder.get(), replaces ? 0600 : 0666)) {
    // A folder the process may not write: the file itself may still be written.
    if (!replaces || (errno != EACCES && errno != EPERM)) return false;
    s.in_place = true;
  }
  if (!s.in_place && replaces &&
      !CopyMetadata(s.old_file.get(), *target.existing, fileno(s.temporary.Stream()))) {
    s.temporary.Discard();
    s.in_place = true;
  }
  if (s.in_place && !(s.old_file = OpenExisting(target, O_RDWR)).IsOpen()) return false;
  s.created = true;
  return true;
}

bool SafeFile::Commit(std::string_view bytes, const WriteStep& write) {
  State& s = *state_;
  if (!s.created || s.committed) return false;
  SaveTarget& target = *s.target;
  if (!s.in_place) {
    errno = 0;
    struct stat info {};
    if (write(s.temporary.Stream(), bytes) && s.temporary.Sync() &&
        fstat(fileno(s.temporary.Stream()), &info) == 0) {
      const bool replace = s.overwrite == Overwrite::kReplace;
      s.committed = s.temporary.Publish(target.name, replace);
      s.name_taken = !s.committed && !replace && errno == EEXIST;
      if (s.committed) s.stamp = StampFromStat(info);
      return s.committed;
    }
    // No room for a second copy: the old file's own room is used.
    const int error = errno;
    s.temporary.Discard();
    if (!target.existing || !NoRoom(error)) return false;
    s.old_file = OpenExisting(target, O_RDWR);
    if (!s.old_file.IsOpen()) return false;
  }
  struct stat written {};
  s.committed = WriteInPlace(target.folder.get(), target.name, s.old_file.get(), bytes, write,
                             written, s.kept_copy);
  if (s.committed) s.stamp = StampFromStat(written);
  return s.committed;
}

bool SafeFile::NameTaken() const { return state_->name_taken; }

const std::optional<FileStamp>& SafeFile::SavedStamp() const { return state_->stamp; }

const std::string& SafeFile::KeptCopy() const { return state_->kept_copy; }

}  // namespace kestrum
