/*
 * Walks from a path to the folder and name to be written, one link at a time. Each pass looks at
 * the name through the open folder descriptor and ends at a free name or an entry to keep; for a
 * link, it checks that it may be followed, reads it and opens the folder it names. That folder is
 * checked at the top of the next pass.
 */
#include "files/posix/save_target.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kestrum {
namespace {

// As the kernel allows when it resolves a path.
constexpr int kMaxLinks = 40;

struct Split {
  std::string folder;
  std::string name;
};

// The folder part keeps its trailing components as written: the kernel
// resolves them, with its own rules for links.
std::optional<Split> SplitPath(const std::string& path) {
  // "notes/a.txt" gives "notes/" and "a.txt", "/a" gives "/" and "a", and a bare "a" gives "." and
  // "a".
  const std::size_t slash = path.rfind('/');
  Split split{slash == std::string::npos ? "." : path.substr(0, slash + 1),
              slash == std::string::npos ? path : path.substr(slash + 1)};
  if (split.name.empty() || split.name == "." || split.name == "..") return std::nullopt;
  return split;
}

ScopedFd OpenFolder(int base, const std::string& path, bool& readable) {
  ScopedFd folder(openat(base, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  readable = folder.IsOpen();
  // O_PATH needs no read permission on the folder itself, and its descriptor still serves as the
  // base for openat and fstatat, though not for listing.
  if (!readable && errno == EACCES) {
    folder = ScopedFd(openat(base, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  }
  return folder;
}

// In a folder of mode 1777 owned by root, the user's own links and root's are followed, another
// user's are not.
bool MayFollow(int folder, const struct stat& link) {
  struct stat info {};
  if (fstat(folder, &info) != 0) return false;
  const bool shared = (info.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
  return !shared || link.st_uid == geteuid() || link.st_uid == info.st_uid;
}

std::optional<std::string> LinkContents(int folder, const std::string& name) {
  char buffer[PATH_MAX];
  const ssize_t got = readlinkat(folder, name.c_str(), buffer, sizeof buffer);
  if (got < 0 || static_cast<std::size_t>(got) >= sizeof buffer) return std::nullopt;
  return std::string(buffer, static_cast<std::size_t>(got));
}

}  // namespace

std::optional<SaveTarget> FindSaveTarget(const std::string& path, bool follow_links) {
  std::optional<Split> split = SplitPath(path);
  if (!split) return std::nullopt;
  SaveTarget target;
  target.folder = OpenFolder(AT_FDCWD, split->folder, target.folder_readable);
  for (int links = 0; links <= kMaxLinks; ++links) {
    if (!target.folder.IsOpen()) return std::nullopt;
    target.name = std::move(split->name);
    struct stat info {};
    if (fstatat(target.folder.get(), target.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      // Only ENOENT means the name is free; after another error an existing file could be taken
      // for a missing one.
      if (errno != ENOENT) return std::nullopt;
      return target;
    }
    if (!S_ISLNK(info.st_mode) || !follow_links) {
      target.existing = info;
      return target;
    }
    if (!MayFollow(target.folder.get(), info)) return std::nullopt;
    const std::optional<std::string> contents = LinkContents(target.folder.get(), target.name);
    if (!contents) return std::nullopt;
    split = SplitPath(*contents);
    if (!split) return std::nullopt;
    // A relative link is resolved from the folder that holds it.
    target.folder = OpenFolder(target.folder.get(), split->folder, target.folder_readable);
  }
  return std::nullopt;
}

}  // namespace kestrum
