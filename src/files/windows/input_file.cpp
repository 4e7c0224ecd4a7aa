#include "files/input_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>

#include "files/windows/handle_stamp.h"
#include "files/windows/utf16.h"

namespace kestrum {
namespace {

// _read takes an int's worth at a time.
constexpr std::size_t kMaxRead = std::size_t{1} << 30;

// False for a folder or a handle that cannot be described; otherwise the
// stamp of a file on disk, or nothing for a pipe or a character device.
bool Describe(HANDLE handle, std::optional<FileStamp>& stamp) {
  const DWORD type = GetFileType(handle);
  stamp = StampOfHandle(handle);
  return stamp || type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR;
}

}  // namespace

// Every kind of sharing, so that reading never stops another program from
// saving or removing the file. Opening a pipe or a device never blocks; a
// folder does not open without backup semantics.
InputFile InputFile::Open(const std::string& path, Accept accept) {
  const std::wstring name = Utf16FromUtf8(path);
  const HANDLE handle = name.empty()
                            ? INVALID_HANDLE_VALUE
                            : CreateFileW(name.c_str(), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return InputFile(-1, false, std::nullopt);
  std::optional<FileStamp> stamp;
  const bool accepted = Describe(handle, stamp) && (accept == Accept::kAnyInput || stamp);
  const int descriptor =
      accepted ? _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY) : -1;
  if (descriptor < 0) {
    CloseHandle(handle);
    return InputFile(-1, false, std::nullopt);
  }
  return InputFile(descriptor, true, stamp);
}

// Text mode would turn CR LF into LF and end the input at a Ctrl-Z byte.
InputFile InputFile::Borrowed(int descriptor) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  std::optional<FileStamp> stamp;
  if (handle == INVALID_HANDLE_VALUE || !Describe(handle, stamp)) return {-1, false, std::nullopt};
  _setmode(descriptor, _O_BINARY);
  return {descriptor, false, stamp};
}

std::ptrdiff_t InputFile::ReadSome(std::span<char> room) const {
  return _read(descriptor_, room.data(), static_cast<unsigned>(std::min(room.size(), kMaxRead)));
}

void InputFile::CloseDescriptor(int descriptor) { _close(descriptor); }

}  // namespace kestrum
