// The file a save writes before it takes the target's name. Where the file
// system allows it the file has no name at all (O_TMPFILE) until it is
// complete, so a process killed while writing leaves nothing behind;
// elsewhere it has a unique hidden name beside the target.
#pragma once

#include <cstdio>
#include <string>

namespace kestrum {

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile();  // discards the file unless published
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Creates an unnamed file in the folder, or a named one where the file
  // system refuses unnamed files. Mode 0666 so the kernel applies the umask.
  bool Create(const std::string& folder);
  // Creates the named file only.
  bool CreateNamed(const std::string& folder);

  std::FILE* Stream() const { return stream_; }
  bool IsNamed() const { return !name_.empty(); }

  // Flushes and syncs the file, closes it, renames it over the target and
  // syncs the folder, so the new contents survive a power cut. False leaves
  // the target as it was and discards the file.
  bool Publish(const std::string& target);

  // Closes and removes the file unless it was published.
  void Discard();

 private:
  bool Open(int fd);
  bool LinkIntoFolder();

  std::string folder_;  // with its trailing slash, or empty for the working folder
  std::string name_;    // empty while the file has no name
  std::FILE* stream_ = nullptr;
};

}  // namespace kestrum
