#include "cli/input.h"

#include <fcntl.h>
#include <unistd.h>

#include <new>

#include "cli/console.h"
#include "cli/data_text_reader.h"
#include "cli/messages.h"
#include "document/positions_file_input.h"
#include "document/scoped_fd.h"

namespace kestrum::cli {
namespace {

// Standard input stays open; a named file, a pipe or a device is opened and
// closed again.
class InputFd {
 public:
  explicit InputFd(const std::string& path)
      : owned_(path == kStandardInput ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC)),
        fd_(path == kStandardInput ? STDIN_FILENO : owned_.get()) {}
  int get() const { return fd_; }

 private:
  ScopedFd owned_;
  int fd_;
};

// Reads with read, which may run out of memory on a huge regular file; that
// file is refused like one that cannot be read.
template <typename Read>
bool Load(const std::string& path, Read read) {
  const InputFd input(path);
  InputResult result = InputResult::kRefused;
  try {
    if (input.get() >= 0) result = read(input.get());
  } catch (const std::bad_alloc&) {
    result = InputResult::kRefused;
  }
  if (result == InputResult::kTooLong) Complain(kInputTooLong, path);
  if (result == InputResult::kRefused) Complain(kCantOpenFile, path);
  return result == InputResult::kRead;
}

}  // namespace

std::optional<std::string> LoadInput(const std::string& path) {
  std::string text;
  if (!Load(path, [&text](int fd) { return ReadDataText(fd, text); })) return std::nullopt;
  return text;
}

std::optional<std::vector<Subfile>> LoadDocument(const std::string& path) {
  std::vector<Subfile> subfiles;
  const auto read = [&subfiles](int fd) { return ReadPositionsFrom(fd, kInputLimit, subfiles); };
  if (!Load(path, read)) return std::nullopt;
  return subfiles;
}

std::optional<std::string> LoadDocumentBytes(const std::string& path) {
  std::string bytes;
  const auto read = [&bytes](int fd) { return ReadPositionsBytesFrom(fd, kInputLimit, bytes); };
  if (!Load(path, read)) return std::nullopt;
  return bytes;
}

const Subfile* SubfileAt(const std::vector<Subfile>& subfiles, int64_t n,
                          const std::string& path) {
  if (n >= 0 && static_cast<uint64_t>(n) < subfiles.size()) {
    return &subfiles[static_cast<std::size_t>(n)];
  }
  Complain("No subfile " + std::to_string(n) + " in " + path + " (subfiles 0 to " +
           std::to_string(subfiles.size() - 1) + ")");
  return nullptr;
}

std::string_view DataText(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace kestrum::cli
