// The stamp of an open file from what Windows tells of its handle.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "files/file_stamp.h"

namespace kestrum {

// FILETIME counts 100 ns from 1601; the stamp counts nanoseconds from 1970.
inline constexpr std::int64_t kFiletimeAt1970 = 116'444'736'000'000'000;

// Empty for a folder, a pipe, a device or a handle that cannot be examined.
inline std::optional<FileStamp> StampOfHandle(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  const auto modified =
      static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                info.ftLastWriteTime.dwLowDateTime);
  return FileStamp{
      .volume = info.dwVolumeSerialNumber,
      .file_id = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
      .size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
      .modified_ns = (modified - kFiletimeAt1970) * 100,
  };
}

}  // namespace kestrum
