// A save that never destroys the old file.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "files/temporary_file.h"

namespace kestrum {

// Writes bytes to an open stream; a test replaces it to fail part way.
using WriteStep = std::function<bool(std::FILE* file, std::string_view bytes)>;
inline bool WriteAllBytes(std::FILE* file, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// Writes into a temporary file beside the target and renames it over the
// target only after every write, the flush and the close succeeded. The new
// file keeps the owner, group and mode of the one it replaces where the
// process may set them; a symbolic link, also a dangling one, is saved through.
class SafeFile {
 public:
  explicit SafeFile(std::string target);
  ~SafeFile();  // removes the temporary unless committed
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Creates the temporary; false when the folder cannot take it.
  bool Create();
  // Writes, flushes, closes and renames; false leaves the target untouched.
  bool Commit(std::string_view bytes, const WriteStep& write = WriteAllBytes);

 private:
  std::string target_;  // empty when the path cannot be followed
  TemporaryFile temporary_;
  bool committed_ = false;
};

}  // namespace kestrum
