#include "files/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "files/posix/pending_temporary.h"

namespace kestrum {
namespace {

constexpr int kNameAttempts = 100;

std::string FolderPrefix(const std::string& folder) {
  return folder.empty() || folder.ends_with('/') ? folder : folder + "/";
}

std::string UniqueName(const std::string& folder) {
  static std::random_device random;
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
  return folder + ".kestrum-save-" + suffix;
}

// Errors that say the kernel or the file system has no unnamed files.
bool RefusesUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Makes the folder's new entry durable; a folder that cannot be synced
// (some file systems refuse) leaves the save done all the same.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

TemporaryFile::~TemporaryFile() { Discard(); }

bool TemporaryFile::Create(const std::string& folder) {
  if (stream_ != nullptr) return false;
  folder_ = FolderPrefix(folder);
  // The unnamed file is given a name through /proc, which must be there.
  if (access("/proc/self/fd", X_OK) == 0) {
    const int fd =
        open(folder_.empty() ? "." : folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) return Open(fd);
    if (!RefusesUnnamedFiles(errno)) return false;
  }
  return CreateNamed(folder);
}

bool TemporaryFile::CreateNamed(const std::string& folder) {
  if (stream_ != nullptr) return false;
  folder_ = FolderPrefix(folder);
  const TerminationSignalsHeld held;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = UniqueName(folder_);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      name_ = name;
      HoldPendingTemporary(name_);
      return Open(fd);
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool TemporaryFile::Open(int fd) {
  stream_ = fdopen(fd, "wb");
  if (stream_ != nullptr) return true;
  close(fd);
  Discard();
  return false;
}

bool TemporaryFile::Publish(const std::string& target) {
  if (stream_ == nullptr) return false;
  bool ok = std::fflush(stream_) == 0 && fsync(fileno(stream_)) == 0;
  const TerminationSignalsHeld held;
  ok = ok && (IsNamed() || LinkIntoFolder());
  ok = std::fclose(stream_) == 0 && ok;
  stream_ = nullptr;
  if (!ok || std::rename(name_.c_str(), target.c_str()) != 0) {
    Discard();
    return false;
  }
  name_.clear();
  ReleasePendingTemporary();
  SyncFolder(folder_);
  return true;
}

// Gives the complete unnamed file a unique name; rename then replaces the
// target in one step, which linking onto an existing name cannot.
bool TemporaryFile::LinkIntoFolder() {
  const std::string source = "/proc/self/fd/" + std::to_string(fileno(stream_));
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = UniqueName(folder_);
    HoldPendingTemporary(name);
    if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name_ = name;
      return true;
    }
    ReleasePendingTemporary();
    if (errno != EEXIST) return false;
  }
  return false;
}

void TemporaryFile::Discard() {
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  if (IsNamed()) {
    const TerminationSignalsHeld held;
    unlink(name_.c_str());
    ReleasePendingTemporary();
    name_.clear();
  }
}

}  // namespace kestrum
