// Inputs read whole: named files and standard input, never taking more than
// the caller asks for, whatever sizes the input claims.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "files/file_stamp.h"

namespace kestrum {

// kTooLong: longer than the limit that applies to the input, told from the
// size of a regular file before anything is read.
enum class InputStatus { kRead, kRefused, kTooLong };

class InputFile {
 public:
  // Which inputs a name may open. Folders are never opened.
  enum class Accept {
    kRegularFiles,  // opened without blocking, so a FIFO cannot hang the caller
    kAnyInput,      // also pipes, FIFOs and devices
  };

  // IsOpen() is false when the input cannot be opened or is not accepted.
  static InputFile Open(const std::string& path, Accept accept);
  // An open descriptor, such as standard input's, which stays open afterwards.
  static InputFile Borrowed(int descriptor);

  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&& other) noexcept;
  ~InputFile();

  bool IsOpen() const { return descriptor_ >= 0; }
  // The size of a regular file when it was opened; empty for a pipe or a device.
  std::optional<std::uint64_t> RegularSize() const;
  // The stamp of a regular file when it was opened; empty for a pipe or a device.
  const std::optional<FileStamp>& Stamp() const { return stamp_; }

  // Appends until bytes holds size bytes, the input ends, or (with
  // stop_at_nul) a NUL byte arrives, which is kept as the last byte; false
  // on a read error. The string grows as the bytes arrive, by doubling or to
  // what the caller reserved, so a stream's limit is never allocated up front.
  bool ReadInto(std::size_t size, std::string& bytes, bool stop_at_nul = false);
  // Reads into room until it is full or the input ends, writing nothing else
  // there first; the number of bytes read, empty on a read error.
  std::optional<std::size_t> ReadUpTo(std::span<char> room);

 private:
  InputFile(int descriptor, bool owned, std::optional<FileStamp> stamp);

  // The system's side: one read into room, the bytes read (0 at the end,
  // negative on an error), and closing a descriptor this file owns.
  std::ptrdiff_t ReadSome(std::span<char> room) const;
  static void CloseDescriptor(int descriptor);

  int descriptor_ = -1;
  bool owned_ = false;
  std::optional<FileStamp> stamp_;
};

// What ReadRegularFile reads at most unless told otherwise: far more than a
// text for a person to read, and little enough to hold in memory anywhere.
inline constexpr std::uint64_t kRegularFileLimit = std::uint64_t{64} << 20;

// The bytes of a regular file, up to the size it had when opened; empty when
// it cannot be opened or read, is not a regular file, or was larger than
// max_size bytes, which is told before anything is read.
std::optional<std::string> ReadRegularFile(const std::string& path,
                                           std::uint64_t max_size = kRegularFileLimit);

}  // namespace kestrum
