// A save that never destroys the old file.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_stamp.h"

namespace kestrum {

// Writes bytes to an open stream; a test replaces it to fail part way.
using WriteStep = std::function<bool(std::FILE* file, std::string_view bytes)>;
inline bool WriteAllBytes(std::FILE* file, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// Whether a save may take the place of a file that already has the name.
enum class Overwrite {
  kReplace,  // the file, or the one its symbolic links name, is replaced
  kNever,    // the save fails if anything has the name when it is made
};

// Saves bytes to a path so that the path always names the old file or the
// complete new one, as far as the file system allows.
//
// The bytes go into a temporary file beside the target, which takes the
// target's name only after every write and a sync succeeded. The new file
// keeps the owner, group, mode, extended attributes (ACLs among them) and
// file flags of the one it replaces. Where a new file cannot keep all of
// that, or cannot be put in the old one's place, the old file is written in
// place instead, its old bytes kept in a copy until the new ones are on the
// disk: a file of another owner that the process may not give away, one with
// other hard links, one in a folder the process may not write, a file
// mounted over its name, or a disk without room for a second copy.
//
// A symbolic link, also a dangling one, is saved through where the kernel
// would follow it for the saving user: not one owned by another user in a
// sticky folder that others may write, unless the folder's owner owns it.
// A temporary that a killed save left in the folder is removed first.
class SafeFile {
 public:
  explicit SafeFile(std::string target, Overwrite overwrite = Overwrite::kReplace);
  ~SafeFile();  // removes the temporary unless committed
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Prepares the save; false when it cannot be made: the folder or the
  // target refuses, or (kNever) something has the name.
  bool Create();
  // Writes and syncs, then gives the file its name; false leaves the target
  // as it was.
  bool Commit(std::string_view bytes, const WriteStep& write = WriteAllBytes);

  // After a failure with Overwrite::kNever: the name was taken, at Create or
  // when the new file was to take it.
  bool NameTaken() const;
  // After a commit: the stamp of the file saved, for telling later whether
  // anyone has changed it since.
  const std::optional<FileStamp>& SavedStamp() const;
  // After an in-place save failed and its old bytes could not be put back:
  // the copy that holds them; else empty.
  const std::string& KeptCopy() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kestrum
