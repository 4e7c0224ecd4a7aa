/*
 * Builds the stamp from a single stat call, so its fields come from one result.
 */
#include "files/file_stamp.h"

#include <sys/stat.h>

#include "files/posix/stat_stamp.h"

namespace kestrum {

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return StampFromStat(info);
}

}  // namespace kestrum
