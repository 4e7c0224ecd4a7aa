#include "files/windows/temporary_file.h"

#include <fcntl.h>
#include <io.h>

#include <array>

#include "files/temporary_name.h"
#include "files/windows/pending_temporary.h"
#include "files/windows/utf16.h"

namespace kestrum {
namespace {

constexpr int kNameAttempts = 100;

// Another program may hold the target for a moment without letting it be
// replaced: a virus scanner, a search indexer, a backup tool, the engine
// reading it. Waited for 1.6 s in all before the save gives up.
constexpr std::array<DWORD, 7> kRetryDelaysMs = {10, 20, 50, 100, 200, 400, 800};

bool HeldByAnotherProgram(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_ACCESS_DENIED || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// ReplaceFileW works in the folder of the file it replaces, which it finds
// only in a full path: a bare or a "/"-separated name fails under wine.
std::wstring FullPath(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD written = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (written == 0 || written >= size) return path;
  full.resize(written);
  return full;
}

// Whether the target may be replaced now: not while another program holds
// it without delete sharing. ReplaceFileW would fail part way then, and
// wine's leaves the backup it made in the folder.
bool Replaceable(const std::wstring& path) {
  const HANDLE handle =
      CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  CloseHandle(handle);
  return true;
}

// ReplaceFileW gives the new file the old one's attributes, security and
// alternate streams; a target that is gone by now is simply renamed onto.
// Without replacing, the rename fails on a name that is taken, in one step.
bool MoveOver(const std::wstring& from, const std::wstring& to, bool replace) {
  if (!replace) return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
  if (!Replaceable(to)) return false;
  if (GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES) {
    if (ReplaceFileW(FullPath(to).c_str(), FullPath(from).c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
      return true;
    }
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
  }
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// Fails at once while a sweep holds the lock, which it takes to tell a stray.
bool LockInUse(HANDLE handle) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(kInUseLockOffset);
  at.OffsetHigh = static_cast<DWORD>(kInUseLockOffset >> 32);
  return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}

bool DeletePending(HANDLE handle) {
  FILE_STANDARD_INFO info{};
  return GetFileInformationByHandleEx(handle, FileStandardInfo, &info, sizeof info) &&
         info.DeletePending;
}

HANDLE HandleOf(std::FILE* stream) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

}  // namespace

TemporaryFile::~TemporaryFile() { Discard(); }

// Delete sharing lets the console control handler remove the file while it
// is still open. A sweep in another process may take the new file for a
// stray before it is locked: it is then left to the sweep and another name
// tried.
bool TemporaryFile::Create(const std::string& folder) {
  if (stream_ != nullptr) return false;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = folder + RandomTemporaryName();
    const std::wstring wide = Utf16FromUtf8(name);
    HANDLE handle = INVALID_HANDLE_VALUE;
    DWORD error = 0;
    {
      const ConsoleEventsHeld held;
      handle = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                           nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      error = GetLastError();
      if (handle != INVALID_HANDLE_VALUE) HoldPendingTemporary(wide);
    }
    if (handle == INVALID_HANDLE_VALUE) {
      if (error != ERROR_FILE_EXISTS) return false;
      continue;
    }
    if (LockInUse(handle) && !DeletePending(handle)) {
      name_ = name;
      return Open(handle);
    }
    const ConsoleEventsHeld held;
    ReleasePendingTemporary();
    CloseHandle(handle);
  }
  return false;
}

bool TemporaryFile::Open(HANDLE handle) {
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
  stream_ = fd < 0 ? nullptr : _fdopen(fd, "wb");
  if (stream_ != nullptr) return true;
  if (fd >= 0) {
    _close(fd);
  } else {
    CloseHandle(handle);
  }
  Discard();
  return false;
}

bool TemporaryFile::Sync() {
  return stream_ != nullptr && std::fflush(stream_) == 0 && FlushFileBuffers(HandleOf(stream_));
}

// Windows renames only a closed file in every case, so the lock ends here;
// the bytes are synced, so a late close error cannot lose them.
bool TemporaryFile::Publish(const std::string& target, bool replace) {
  if (stream_ == nullptr) return false;
  std::fclose(stream_);
  stream_ = nullptr;
  const std::wstring from = Utf16FromUtf8(name_);
  const std::wstring to = Utf16FromUtf8(target);
  DWORD error = ERROR_INVALID_NAME;
  for (std::size_t attempt = 0; !to.empty(); ++attempt) {
    {
      const ConsoleEventsHeld held;
      if (MoveOver(from, to, replace)) {
        name_.clear();
        ReleasePendingTemporary();
        return true;
      }
      error = GetLastError();
    }
    if (attempt == kRetryDelaysMs.size() || !HeldByAnotherProgram(error)) break;
    Sleep(kRetryDelaysMs[attempt]);
  }
  Discard();
  SetLastError(error == ERROR_FILE_EXISTS ? ERROR_ALREADY_EXISTS : error);
  return false;
}

void TemporaryFile::Discard() {
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  if (IsNamed()) {
    const ConsoleEventsHeld held;
    DeleteFileW(Utf16FromUtf8(name_).c_str());
    ReleasePendingTemporary();
    name_.clear();
  }
}

}  // namespace kestrum
