#include "document/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <utility>

namespace kestrum {
namespace {

// Closes the stream, or the descriptor until a stream owns it.
class TReadStream {
 public:
  explicit TReadStream(const std::string& path)
      // Non-blocking so that opening a FIFO cannot hang before fstat rejects it.
      : Fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~TReadStream() {
    if (File != nullptr) {
      std::fclose(File);
    } else if (Fd >= 0) {
      close(Fd);
    }
  }
  TReadStream(const TReadStream&) = delete;
  TReadStream& operator=(const TReadStream&) = delete;

  // The size of a regular file, or nullopt.
  std::optional<off_t> RegularFileSize() const {
    struct stat info {};
    if (Fd < 0 || fstat(Fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return info.st_size;
  }
  std::FILE* Stream() {
    if (File == nullptr && Fd >= 0) File = fdopen(Fd, "rb");
    return File;
  }

 private:
  int Fd;
  std::FILE* File = nullptr;
};

// The permission bits of the file a save replaces, if there is one.
std::optional<mode_t> ReplacedFileMode(const std::string& target) {
  struct stat info {};
  if (stat(target.c_str(), &info) != 0) return std::nullopt;
  return info.st_mode & 0777;
}

// Creates a new file with a unique name beside the target. Made with mode
// 0666 so the kernel applies the umask, as for any newly created file.
int CreateUniqueFile(const std::string& prefix, std::string& path) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    path = prefix + suffix;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A symbolic link is saved through, not replaced.
std::string ResolvedTarget(std::string target) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(target.c_str(), nullptr),
                                                             &std::free);
  return resolved ? std::string(resolved.get()) : target;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
  TReadStream input(path);
  const std::optional<off_t> size = input.RegularFileSize();
  std::FILE* file = size ? input.Stream() : nullptr;
  if (file == nullptr) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(*size), '\0');
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  bytes.resize(got);
  // The file may have grown since fstat.
  char chunk[65536];
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  if (std::ferror(file)) return std::nullopt;
  return bytes;
}

bool WriteAllBytes(std::FILE* file, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

TSafeFile::TSafeFile(std::string target) : Target(ResolvedTarget(std::move(target))) {}

TSafeFile::~TSafeFile() {
  if (File != nullptr) std::fclose(File);
  if (!Committed && !TempPath.empty()) std::remove(TempPath.c_str());
}

bool TSafeFile::Create() {
  if (File != nullptr || Committed) return false;
  // Writing over a directory or a write-protected file is refused, as
  // opening it for writing would be.
  struct stat info {};
  if (stat(Target.c_str(), &info) == 0 &&
      (!S_ISREG(info.st_mode) || access(Target.c_str(), W_OK) != 0)) {
    return false;
  }
  const std::size_t slash = Target.rfind('/');
  const std::string prefix =
      (slash == std::string::npos ? "" : Target.substr(0, slash + 1)) + ".kestrum-save-";
  std::string name;
  const int fd = CreateUniqueFile(prefix, name);
  if (fd < 0) return false;
  TempPath = std::move(name);
  const std::optional<mode_t> mode = ReplacedFileMode(Target);
  if ((mode && fchmod(fd, *mode) != 0) || (File = fdopen(fd, "wb")) == nullptr) {
    close(fd);
    std::remove(TempPath.c_str());
    TempPath.clear();
    return false;
  }
  return true;
}

bool TSafeFile::Commit(std::string_view bytes, const TWriteStep& write) {
  if (File == nullptr) return false;
  bool ok = write(File, bytes) && std::fflush(File) == 0 && fsync(fileno(File)) == 0;
  ok = std::fclose(File) == 0 && ok;
  File = nullptr;
  if (!ok || std::rename(TempPath.c_str(), Target.c_str()) != 0) {
    std::remove(TempPath.c_str());
    TempPath.clear();
    return false;
  }
  Committed = true;
  return true;
}

}  // namespace kestrum
