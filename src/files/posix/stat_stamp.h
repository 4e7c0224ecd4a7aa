// The stamp of a file from what stat gives.
#pragma once

#include <sys/stat.h>

#include <cstdint>

#include "files/file_stamp.h"

namespace kestrum {

inline FileStamp StampFromStat(const struct stat& info) {
  return FileStamp{
      .volume = static_cast<std::uint64_t>(info.st_dev),
      .file_id = static_cast<std::uint64_t>(info.st_ino),
      .size = static_cast<std::uint64_t>(info.st_size),
      .modified_ns =
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
  };
}

}  // namespace kestrum
