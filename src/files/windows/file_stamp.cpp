#include "files/file_stamp.h"

#include <windows.h>

#include "files/windows/handle_stamp.h"
#include "files/windows/utf16.h"

namespace kestrum {

// No access asked for, only attributes: any file opens so, whoever holds it.
std::optional<FileStamp> StampOf(const std::string& path) {
  const HANDLE handle = CreateFileW(Utf16FromUtf8(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileStamp> stamp = StampOfHandle(handle);
  CloseHandle(handle);
  return stamp;
}

}  // namespace kestrum
