#include "files/safe_file.h"

#include <windows.h>

#include <utility>

#include "files/windows/path_parts.h"
#include "files/windows/utf16.h"

namespace kestrum {

SafeFile::SafeFile(std::string target) : target_(std::move(target)) {}

SafeFile::~SafeFile() = default;

bool SafeFile::Create() {
  if (target_.empty() || temporary_.Stream() != nullptr || committed_) return false;
  // Writing over a folder or a read-only file is refused, as opening it for
  // writing would be.
  const DWORD attributes = GetFileAttributesW(Utf16FromUtf8(target_).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return false;
  }
  return temporary_.Create(FolderOf(target_));
}

bool SafeFile::Commit(std::string_view bytes, const WriteStep& write) {
  if (temporary_.Stream() == nullptr) return false;
  const bool written = write(temporary_.Stream(), bytes);
  if (!written) {
    temporary_.Discard();
    return false;
  }
  committed_ = temporary_.Publish(target_);
  return committed_;
}

}  // namespace kestrum
