// Whole-file reading and a save that never destroys the old file.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

// The bytes of a regular file; empty when it cannot be opened or read, or is
// not a regular file.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Writes bytes to an open stream; a test replaces it to fail part way.
using WriteStep = std::function<bool(std::FILE* file, std::string_view bytes)>;
bool WriteAllBytes(std::FILE* file, std::string_view bytes);

// Writes into a temporary file beside the target and renames it over the
// target only after every write, the flush and the close succeeded.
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
  std::string target_;
  std::string temp_path_;
  std::FILE* file_ = nullptr;
  bool committed_ = false;
};

}  // namespace kestrum
