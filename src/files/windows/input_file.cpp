#include "files/input_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "files/windows/handle_stamp.h"
#include "files/windows/utf16.h"

namespace kestrum {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;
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

InputFile::InputFile(int descriptor, bool owned, std::optional<FileStamp> stamp)
    : descriptor_(descriptor), owned_(owned), stamp_(stamp) {}

InputFile::InputFile(InputFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      owned_(std::exchange(other.owned_, false)),
      stamp_(other.stamp_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    if (owned_) _close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    owned_ = std::exchange(other.owned_, false);
    stamp_ = other.stamp_;
  }
  return *this;
}

InputFile::~InputFile() {
  if (owned_) _close(descriptor_);
}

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

std::optional<std::uint64_t> InputFile::RegularSize() const {
  if (!stamp_) return std::nullopt;
  return stamp_->size;
}

bool InputFile::ReadInto(std::size_t size, std::string& bytes, bool stop_at_nul) {
  std::size_t filled = bytes.size();
  while (filled < size) {
    if (bytes.size() == filled) {
      bytes.resize(std::min(size, std::max({bytes.capacity(), filled * 2, filled + kChunk})));
    }
    const auto wanted = static_cast<unsigned>(std::min(bytes.size() - filled, kMaxRead));
    const int got = _read(descriptor_, bytes.data() + filled, wanted);
    if (got <= 0) {
      bytes.resize(filled);
      return got == 0;
    }
    const char* begin = bytes.data() + filled;
    filled += static_cast<std::size_t>(got);
    const void* nul =
        stop_at_nul ? std::memchr(begin, '\0', static_cast<std::size_t>(got)) : nullptr;
    if (nul != nullptr) {
      bytes.resize(static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()) + 1);
      return true;
    }
  }
  bytes.resize(filled);
  return true;
}

std::optional<std::size_t> InputFile::ReadUpTo(std::span<char> room) {
  std::size_t filled = 0;
  while (filled < room.size()) {
    const auto wanted = static_cast<unsigned>(std::min(room.size() - filled, kMaxRead));
    const int got = _read(descriptor_, room.data() + filled, wanted);
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return filled;
}

}  // namespace kestrum
