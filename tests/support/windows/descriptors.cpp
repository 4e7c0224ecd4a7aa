/*
 * Implements the descriptor helpers with Win32 handles wrapped as C runtime descriptors. Paths
 * arrive as UTF-8 and are converted for the wide-character calls, and _O_BINARY turns off newline
 * translation.
 */
#include "support/descriptors.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <random>

#include "files/windows/utf16.h"

namespace kestrum {

void ScopedDescriptor::Close() {
  if (descriptor_ >= 0) _close(descriptor_);
  // Forgetting the number keeps the destructor from closing it again after the runtime has reused
  // it.
  descriptor_ = -1;
}

// Every kind of sharing, as the program opens what it reads.
int OpenToRead(const std::string& path) {
  const HANDLE handle = CreateFileW(Utf16FromUtf8(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return -1;
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  // On success the descriptor owns the handle and _close releases both; on failure the handle is
  // still ours to close.
  if (descriptor < 0) CloseHandle(handle);
  return descriptor;
}

// A folder opens only with backup semantics.
int OpenFolder(const std::string& path) {
  const HANDLE handle = CreateFileW(Utf16FromUtf8(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return -1;
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (descriptor < 0) CloseHandle(handle);
  return descriptor;
}

std::int64_t ReadOffset(int descriptor) { return _lseeki64(descriptor, 0, SEEK_CUR); }

bool MakePipe(int ends[2]) { return _pipe(ends, 1 << 16, _O_BINARY) == 0; }

bool WriteAll(int descriptor, std::string_view bytes) {
  // _write returns -1 on failure and a smaller count on a short write, so both compare unequal and
  // give false.
  return _write(descriptor, bytes.data(), static_cast<unsigned>(bytes.size())) ==
         static_cast<int>(bytes.size());
}

// Named pipes live in a namespace of their own, not in the folder.
Fifo::Fifo(const std::string& /*folder*/) {
  std::random_device random;
  const std::string path = "\\\\.\\pipe\\kestrum-test-" + std::to_string(random());
  // Outbound means that the server writes and the client reads, so a test opens the path for
  // reading. The single instance admits one client at a time.
  const HANDLE server = CreateNamedPipeW(Utf16FromUtf8(path).c_str(), PIPE_ACCESS_OUTBOUND,
                                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
  // Failure is reported as INVALID_HANDLE_VALUE rather than null, so returning here leaves server_
  // null and path_ empty, which the destructor and Path rely on.
  if (server == INVALID_HANDLE_VALUE) return;
  server_ = server;
  path_ = path;
}

Fifo::~Fifo() {
  if (server_ != nullptr) CloseHandle(server_);
}

}  // namespace kestrum
