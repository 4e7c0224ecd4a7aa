// What tells a file apart from the same name holding other bytes: a file
// rewritten in place changes its size or modification time, one put in its
// place by a rename has another identity.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kestrum {

struct FileStamp {
  std::uint64_t volume = 0;   // the file system (device) that holds the file
  std::uint64_t file_id = 0;  // its identity there (inode number)
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;  // last modification, nanoseconds since 1970

  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path, symbolic links followed; empty when nothing
// is there or it cannot be examined. A document changed on disk since it was
// opened or saved has a stamp other than the one kept then.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace kestrum
