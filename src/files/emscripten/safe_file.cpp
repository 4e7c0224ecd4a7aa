#include "files/safe_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <utility>

namespace kestrum {

// The files of a WebAssembly module live in its own memory, one thread
// writes them and nothing ends the module during a save: the bytes go into a
// temporary beside the target, which a rename puts in its place once they are
// all written. There are no owners, attributes or links to keep, so no save
// is written in place and no copy is kept.
struct SafeFile::State {
  State(std::string target, Overwrite mode)
      : path(std::move(target)), temporary(path + ".kestrum-save"), overwrite(mode) {}

  std::string path;
  std::string temporary;
  Overwrite overwrite;
  std::FILE* stream = nullptr;
  bool committed = false;
  bool name_taken = false;
  std::optional<FileStamp> stamp;
  std::string kept_copy;
};

namespace {

bool Exists(const std::string& path, struct stat& info) { return stat(path.c_str(), &info) == 0; }

}  // namespace

SafeFile::SafeFile(std::string target, Overwrite overwrite)
    : state_(std::make_unique<State>(std::move(target), overwrite)) {}

SafeFile::~SafeFile() {
  if (state_->stream == nullptr) return;
  std::fclose(state_->stream);
  std::remove(state_->temporary.c_str());
}

bool SafeFile::Create() {
  State& s = *state_;
  if (s.stream != nullptr || s.committed || s.path.empty()) return false;
  struct stat info {};
  if (Exists(s.path, info)) {
    if (s.overwrite == Overwrite::kNever) {
      s.name_taken = true;
      return false;
    }
    // Writing over a folder or a device is refused, as opening it for writing would be.
    if (!S_ISREG(info.st_mode)) return false;
  }
  s.stream = std::fopen(s.temporary.c_str(), "wb");
  return s.stream != nullptr;
}

bool SafeFile::Commit(std::string_view bytes, const WriteStep& write) {
  State& s = *state_;
  if (s.stream == nullptr) return false;
  const bool written = write(s.stream, bytes) && std::fflush(s.stream) == 0;
  const bool closed = std::fclose(s.stream) == 0;
  s.stream = nullptr;
  struct stat info {};
  s.name_taken = s.overwrite == Overwrite::kNever && Exists(s.path, info);
  s.committed =
      written && closed && !s.name_taken && std::rename(s.temporary.c_str(), s.path.c_str()) == 0;
  if (!s.committed) {
    std::remove(s.temporary.c_str());
    return false;
  }
  s.stamp = StampOf(s.path);
  return true;
}

bool SafeFile::NameTaken() const { return state_->name_taken; }

const std::optional<FileStamp>& SafeFile::SavedStamp() const { return state_->stamp; }

const std::string& SafeFile::KeptCopy() const { return state_->kept_copy; }

}  // namespace kestrum
