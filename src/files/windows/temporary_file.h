// The file a save writes before it takes the target's name: a unique hidden
// name beside the target (Windows has no unnamed files), which the console
// control handler removes if the process is stopped, and a later save sweeps
// away if it was killed (stray_sweep.h). A byte-range lock held from before
// anyone could take the file for a stray until it is closed tells a
// temporary in use from a stray.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace kestrum {

// Far past any byte a save writes, so the lock hinders no one's reading.
inline constexpr std::uint64_t kInUseLockOffset = std::uint64_t{1} << 62;

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile();  // discards the file unless published
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Creates the file in the folder (with its separator, or empty for the
  // working folder).
  bool Create(const std::string& folder);

  std::FILE* Stream() const { return stream_; }
  bool IsNamed() const { return !name_.empty(); }

  // Flushes the file and has Windows write it through: its bytes are on the disk.
  bool Sync();

  // Closes the synced file and gives it the target's name, replacing
  // whatever has it, or with replace false only while nothing has it.
  // Waits a while for another program that holds the target. False leaves
  // the target as it was and discards the file, with GetLastError telling
  // why (ERROR_ALREADY_EXISTS: the name is taken).
  bool Publish(const std::string& target, bool replace);

  // Closes and removes the file unless it was published.
  void Discard();

 private:
  bool Open(HANDLE handle);

  std::string name_;  // the path of the file, empty once published or removed
  std::FILE* stream_ = nullptr;
};

}  // namespace kestrum
