/*
 * Lists the entries that start with the temporary prefix, then opens each one whose whole name
 * fits and deletes it if its in-use lock can be taken. A save holds that lock while it writes, so
 * both sides must use kInUseLockOffset alike. Whatever cannot be opened or locked is skipped
 * without a report.
 */
#include "files/windows/stray_sweep.h"

#include <windows.h>

#include <string_view>

#include "files/temporary_name.h"
#include "files/windows/temporary_file.h"
#include "files/windows/utf16.h"

namespace kestrum {
namespace {

// Removed through the handle that holds the lock, so that a save that has
// taken the name since cannot lose its file.
void SweepIfStray(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | DELETE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(kInUseLockOffset);
  at.OffsetHigh = static_cast<DWORD>(kInUseLockOffset >> 32);
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(file, &info) &&
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
      LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    // Only marks the file for deletion, which follows once the handle is closed.
    FILE_DISPOSITION_INFO remove{TRUE};
    SetFileInformationByHandle(file, FileDispositionInfo, &remove, sizeof remove);
  }
  CloseHandle(file);
}

}  // namespace

void SweepStrayTemporaries(const std::string& folder) {
  const std::wstring wide_folder = folder.empty() ? std::wstring() : Utf16FromUtf8(folder);
  // A folder name that failed to convert would leave the pattern bare and sweep the working folder
  // instead.
  if (!folder.empty() && wide_folder.empty()) return;
  WIN32_FIND_DATAW entry{};
  const std::wstring pattern = wide_folder + Utf16FromUtf8(std::string(kTemporaryPrefix)) + L"*";
  const HANDLE found = FindFirstFileW(pattern.c_str(), &entry);
  if (found == INVALID_HANDLE_VALUE) return;
  do {
    if (IsTemporaryName(Utf8FromUtf16(entry.cFileName)))
      SweepIfStray(wide_folder + entry.cFileName);
  } while (FindNextFileW(found, &entry));
  FindClose(found);
}

}  // namespace kestrum
