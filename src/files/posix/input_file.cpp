/*
 * Opens a path or takes a descriptor handed in, refuses folders, and makes the stamp from the same
 * fstat that checks the type, so the check and the stamp speak of one file. With kAnyInput, pipes
 * and devices pass too, but without a stamp.
 */
#include "files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/posix/stat_stamp.h"

namespace kestrum {
namespace {

std::optional<FileStamp> RegularStamp(const struct stat& info) {
  if (!S_ISREG(info.st_mode)) return std::nullopt;
  return StampFromStat(info);
}

}  // namespace

InputFile InputFile::Open(const std::string& path, Accept accept) {
  // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before fstat could
  // refuse it. Regular files read the same with it.
  const int flags = O_RDONLY | O_CLOEXEC | (accept == Accept::kRegularFiles ? O_NONBLOCK : 0);
  InputFile input(open(path.c_str(), flags), true, std::nullopt);
  struct stat info {};
  if (!input.IsOpen()) return input;
  const bool accepted = fstat(input.descriptor_, &info) == 0 && !S_ISDIR(info.st_mode) &&
                        (accept == Accept::kAnyInput || S_ISREG(info.st_mode));
  if (!accepted) return InputFile(-1, false, std::nullopt);
  input.stamp_ = RegularStamp(info);
  return input;
}

InputFile InputFile::Borrowed(int descriptor) {
  struct stat info {};
  if (fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode)) return {-1, false, std::nullopt};
  return {descriptor, false, RegularStamp(info)};
}

// Interrupted reads go on.
std::ptrdiff_t InputFile::ReadSome(std::span<char> room) const {
  for (;;) {
    const ssize_t got = read(descriptor_, room.data(), room.size());
    if (got >= 0 || errno != EINTR) return got;
  }
}

void InputFile::CloseDescriptor(int descriptor) { close(descriptor); }

}  // namespace kestrum
