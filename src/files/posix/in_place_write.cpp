/*
 * Overwrites an open file without replacing it, keeping a way back. A full copy of the old bytes
 * is first made and synced, beside the file or else in a cache folder; only then is the file
 * rewritten, cut to its new length and synced. If that fails, the old bytes are copied back. The
 * copy is removed once the file holds either the new or the restored bytes, and otherwise stays,
 * with its location reported to the caller.
 */
#include "files/posix/in_place_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "files/posix/pending_temporary.h"
#include "files/posix/scoped_fd.h"

namespace kestrum {
namespace {

constexpr int kNameAttempts = 100;
constexpr std::size_t kCopyBlock = std::size_t{1} << 20;

struct Backup {
  ScopedFd folder;
  std::string name;
  ScopedFd file;
};

std::string BackupName(const std::string& name) {
  static std::random_device random;
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
  return name + ".kestrum-backup-" + suffix;
}

// $XDG_CACHE_HOME/kestrum, else ~/.cache/kestrum, made private where missing.
ScopedFd OpenCacheFolder() {
  // Only absolute paths are accepted; with neither variable usable there is no second place for a
  // copy.
  std::string path;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/') {
    path = cache;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    path = std::string(home) + "/.cache";
  } else {
    return ScopedFd();
  }
  // The results of both mkdir calls are ignored because the folder may already exist; the open
  // below decides whether it can be used.
  mkdir(path.c_str(), 0700);
  path += "/kestrum";
  mkdir(path.c_str(), 0700);
  return ScopedFd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Continues from the offsets it is given. The output offset moves with each write, as one may take
// only part of a block, and the input offset once the whole block is out.
bool CopyByReading(int from, off_t& in, int to, off_t& out, off_t size) {
  std::vector<char> buffer(kCopyBlock);
  while (in < size) {
    const auto wanted = static_cast<std::size_t>(std::min<off_t>(size - in, kCopyBlock));
    const ssize_t got = pread(from, buffer.data(), wanted, in);
    if (got < 0 && errno == EINTR) continue;
    // An end of input before size bytes is a failure, since the copy would be incomplete.
    if (got <= 0) return false;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put =
          pwrite(to, buffer.data() + done, static_cast<std::size_t>(got - done), out);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      done += put;
      out += put;
    }
    in += got;
  }
  return true;
}

// The first size bytes of one file into another, at their starts; the
// kernel copies (or shares the blocks) where it can.
bool CopyBytes(int from, int to, off_t size) {
  off_t in = 0;
  off_t out = 0;
  while (in < size) {
    const ssize_t got =
        copy_file_range(from, &in, to, &out, static_cast<std::size_t>(size - in), 0);
    // The call has already advanced both offsets.
    if (got > 0) continue;
    if (got == 0) return false;
    if (errno == EINTR) continue;
    // These errors mean the kernel cannot copy between this pair of files, so plain reads and
    // writes take over from the offsets reached. Others, such as a full disk, end the copy.
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    return CopyByReading(from, in, to, out, size);
  }
  return true;
}

bool CreateIn(Backup& backup, const std::string& name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    backup.name = BackupName(name);
    DeferredSignals held;
    // O_EXCL refuses a name already in use, so no existing file is overwritten and the loop tries
    // another suffix. Mode 0600 keeps the copy private to its owner whatever the original's mode.
    backup.file = ScopedFd(openat(backup.folder.get(), backup.name.c_str(),
                                  O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (backup.file.IsOpen()) {
      held.Hold(backup.folder.get(), backup.name);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// The copy is held for removal until it is complete and synced, name included.
bool Fill(Backup& backup, int file, off_t size) {
  const bool filled = CopyBytes(file, backup.file.get(), size) && fsync(backup.file.get()) == 0 &&
                      fsync(backup.folder.get()) == 0;
  if (!filled) {
    DeferredSignals held;
    unlinkat(backup.folder.get(), backup.name.c_str(), 0);
    held.Release();
  }
  return filled;
}

std::optional<Backup> MakeBackup(int folder, const std::string& name, int file, off_t size) {
  // The duplicate gives the backup a folder descriptor of its own, apart from the caller's.
  Backup beside{ScopedFd(fcntl(folder, F_DUPFD_CLOEXEC, 0)), {}, {}};
  if (beside.folder.IsOpen() && CreateIn(beside, name) && Fill(beside, file, size)) return beside;
  Backup cached{OpenCacheFolder(), {}, {}};
  if (cached.folder.IsOpen() && CreateIn(cached, name) && Fill(cached, file, size)) return cached;
  return std::nullopt;
}

bool WriteOver(int file, std::string_view bytes, const WriteStep& write) {
  if (lseek(file, 0, SEEK_SET) != 0) return false;
  // The stream gets a duplicate, so fclose leaves the caller's descriptor open for the truncation,
  // the sync and a possible restore. Both share one offset, which is why the lseek above also
  // positions the stream.
  const int copy = fcntl(file, F_DUPFD_CLOEXEC, 0);
  std::FILE* stream = copy >= 0 ? fdopen(copy, "r+b") : nullptr;
  if (stream == nullptr) {
    if (copy >= 0) close(copy);
    return false;
  }
  const bool written = write(stream, bytes) && std::fflush(stream) == 0;
  std::fclose(stream);
  // Truncating comes after the write: 300 new bytes over 500 old ones would otherwise leave 200
  // old bytes at the end.
  return written && ftruncate(file, static_cast<off_t>(bytes.size())) == 0 && fsync(file) == 0;
}

// Copies from offset 0 wherever the failed write stopped, then cuts off anything it added beyond
// the old size.
bool PutBack(const Backup& backup, int file, off_t size) {
  return CopyBytes(backup.file.get(), file, size) && ftruncate(file, size) == 0 && fsync(file) == 0;
}

std::string PathOf(const Backup& backup) {
  char folder[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(backup.folder.get());
  const ssize_t got = readlink(link.c_str(), folder, sizeof folder);
  // readlink adds no NUL and cuts a long path silently, so a result that fills the buffer counts
  // as cut and the bare name is returned.
  if (got <= 0 || static_cast<std::size_t>(got) >= sizeof folder) return backup.name;
  return std::string(folder, static_cast<std::size_t>(got)) + "/" + backup.name;
}

}  // namespace

// The descriptor must allow reading and writing, as the old bytes are read through it. On false, a
// kept_copy set here means the old bytes could not be put back.
bool WriteInPlace(int folder, const std::string& name, int file, std::string_view bytes,
                  const WriteStep& write, struct stat& written, std::string& kept_copy) {
  struct stat old {};
  if (fstat(file, &old) != 0) return false;
  const std::optional<Backup> backup = MakeBackup(folder, name, file, old.st_size);
  // Nothing in the file has changed yet, so giving up here needs no restore.
  if (!backup) return false;
  DeferredSignals held;
  // From here on the copy may be all that is left of the old bytes.
  held.Release();
  if (WriteOver(file, bytes, write) && fstat(file, &written) == 0) {
    unlinkat(backup->folder.get(), backup->name.c_str(), 0);
    return true;
  }
  if (PutBack(*backup, file, old.st_size)) {
    unlinkat(backup->folder.get(), backup->name.c_str(), 0);
  } else {
    kept_copy = PathOf(*backup);
  }
  return false;
}

}  // namespace kestrum
