// The folder and name a save writes when given a path: symbolic links in the
// last component are followed only where the kernel would let the saving
// user follow them, and from then on everything goes through the folder's
// descriptor, so no link planted later is followed.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "files/posix/scoped_fd.h"

namespace kestrum {

struct SaveTarget {
  ScopedFd folder;  // opened for reading where allowed, else as a path only
  bool folder_readable = false;
  std::string name;  // in the folder; never a symbolic link when it was looked at
  // Set when a file (or, not following links, anything) has the name.
  std::optional<struct stat> existing;
};

// Empty when the path names no file in a folder (it ends in "/", ".", ".."),
// a folder on the way cannot be opened, the links loop, or a link may not be
// followed: one in a sticky folder that others may write, owned by neither the
// saving user nor the folder's owner, as the kernel's protected_symlinks
// rule refuses it. With follow_links false, a link is itself the existing entry.
std::optional<SaveTarget> FindSaveTarget(const std::string& path, bool follow_links);

}  // namespace kestrum
