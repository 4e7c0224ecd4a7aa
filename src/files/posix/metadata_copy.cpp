#include "files/posix/metadata_copy.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace kestrum {
namespace {

// Flags a file's owner may set; append-only and immutable files are never
// written, so never replaced.
constexpr int kUserFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL |
                           FS_NOATIME_FL | FS_NOCOW_FL | FS_NOCOMP_FL;

bool Unsupported(int error) { return error == ENOTSUP || error == ENOTTY || error == EINVAL; }

bool KeepOwner(const struct stat& old_info, int new_file) {
  struct stat info {};
  if (fstat(new_file, &info) != 0) return false;
  if (info.st_uid == old_info.st_uid && info.st_gid == old_info.st_gid) return true;
  return fchown(new_file, old_info.st_uid, old_info.st_gid) == 0;
}

// The names, each ending in a NUL; empty where the file system has none.
std::optional<std::string> AttributeNames(int file) {
  for (;;) {
    const ssize_t size = flistxattr(file, nullptr, 0);
    if (size < 0) return Unsupported(errno) ? std::optional<std::string>("") : std::nullopt;
    std::string names(static_cast<std::size_t>(size), '\0');
    const ssize_t got = flistxattr(file, names.data(), names.size());
    if (got >= 0) return names.substr(0, static_cast<std::size_t>(got));
    if (errno != ERANGE) return std::nullopt;
  }
}

std::vector<std::string> Split(const std::string& names) {
  std::vector<std::string> list;
  for (std::size_t at = 0; at < names.size();) {
    const std::size_t end = names.find('\0', at);
    list.push_back(names.substr(at, end - at));
    at = end + 1;
  }
  return list;
}

std::optional<std::string> AttributeValue(int file, const std::string& name) {
  for (;;) {
    const ssize_t size = fgetxattr(file, name.c_str(), nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string value(static_cast<std::size_t>(size), '\0');
    const ssize_t got = fgetxattr(file, name.c_str(), value.data(), value.size());
    if (got >= 0) return value.substr(0, static_cast<std::size_t>(got));
    if (errno != ERANGE) return std::nullopt;
  }
}

// Attributes the new file got from its folder (a default ACL, say) but the
// old one lacks go too.
bool KeepAttributes(int old_file, int new_file) {
  const std::optional<std::string> old_names = AttributeNames(old_file);
  const std::optional<std::string> new_names = AttributeNames(new_file);
  if (!old_names || !new_names) return false;
  const std::vector<std::string> wanted = Split(*old_names);
  for (const std::string& name : Split(*new_names)) {
    if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() &&
        fremovexattr(new_file, name.c_str()) != 0) {
      return false;
    }
  }
  for (const std::string& name : wanted) {
    const std::optional<std::string> value = AttributeValue(old_file, name);
    if (!value) return false;
    if (AttributeValue(new_file, name) == value) continue;
    if (fsetxattr(new_file, name.c_str(), value->data(), value->size(), 0) != 0) return false;
  }
  return true;
}

std::optional<int> Flags(int file) {
  int flags = 0;
  if (ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) return flags;
  return Unsupported(errno) ? std::optional<int>(0) : std::nullopt;
}

bool KeepFlags(int old_file, int new_file) {
  const std::optional<int> old_flags = Flags(old_file);
  const std::optional<int> new_flags = Flags(new_file);
  if (!old_flags || !new_flags) return false;
  if ((*old_flags & kUserFlags) == (*new_flags & kUserFlags)) return true;
  int flags = (*new_flags & ~kUserFlags) | (*old_flags & kUserFlags);
  return ioctl(new_file, FS_IOC_SETFLAGS, &flags) == 0;
}

}  // namespace

// The owner first: giving a file away may clear mode bits. The mode last: it
// sets an access ACL's mask to the old mode's group bits, as the old file had it.
bool CopyMetadata(int old_file, const struct stat& old_info, int new_file) {
  return KeepOwner(old_info, new_file) && KeepAttributes(old_file, new_file) &&
         KeepFlags(old_file, new_file) && fchmod(new_file, old_info.st_mode & 07777) == 0;
}

}  // namespace kestrum
