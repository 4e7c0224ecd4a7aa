#include "files/safe_file.h"

#include <windows.h>

#include <utility>

#include "files/windows/path_parts.h"
#include "files/windows/stray_sweep.h"
#include "files/windows/temporary_file.h"
#include "files/windows/utf16.h"

namespace kestrum {

// ReplaceFileW keeps the old file's attributes, security and streams, so no
// save here is written in place and no copy is kept. A symbolic link is
// replaced, not followed.
struct SafeFile::State {
  State(std::string target, Overwrite mode) : path(std::move(target)), overwrite(mode) {}

  std::string path;
  Overwrite overwrite;
  TemporaryFile temporary;
  bool created = false;
  bool committed = false;
  bool name_taken = false;
  std::optional<FileStamp> stamp;
  std::string kept_copy;
};

SafeFile::SafeFile(std::string target, Overwrite overwrite)
    : state_(std::make_unique<State>(std::move(target), overwrite)) {}

SafeFile::~SafeFile() = default;

bool SafeFile::Create() {
  State& s = *state_;
  if (s.created || s.committed || s.path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(Utf16FromUtf8(s.path).c_str());
  const bool replaces = attributes != INVALID_FILE_ATTRIBUTES;
  if (replaces && s.overwrite == Overwrite::kNever) {
    s.name_taken = true;
    return false;
  }
  // Writing over a folder or a read-only file is refused, as opening it for
  // writing would be.
  if (replaces && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return false;
  }
  const std::string folder = FolderOf(s.path);
  SweepStrayTemporaries(folder);
  s.created = s.temporary.Create(folder);
  return s.created;
}

// The stamp is taken from the name just after the rename, since Windows may
// give the file the old one's identity.
bool SafeFile::Commit(std::string_view bytes, const WriteStep& write) {
  State& s = *state_;
  if (!s.created || s.committed) return false;
  if (!write(s.temporary.Stream(), bytes) || !s.temporary.Sync()) {
    s.temporary.Discard();
    return false;
  }
  const bool replace = s.overwrite == Overwrite::kReplace;
  s.committed = s.temporary.Publish(s.path, replace);
  s.name_taken = !s.committed && !replace && GetLastError() == ERROR_ALREADY_EXISTS;
  if (s.committed) s.stamp = StampOf(s.path);
  return s.committed;
}

bool SafeFile::NameTaken() const { return state_->name_taken; }

const std::optional<FileStamp>& SafeFile::SavedStamp() const { return state_->stamp; }

const std::string& SafeFile::KeptCopy() const { return state_->kept_copy; }

}  // namespace kestrum
