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
class ReadStream {
 public:
  explicit ReadStream(const std::string& path)
      // Non-blocking so that opening a FIFO cannot hang before fstat rejects it.
      : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~ReadStream() {
    if (file_ != nullptr) {
      std::fclose(file_);
    } else if (fd_ >= 0) {
      close(fd_);
    }
  }
  ReadStream(const ReadStream&) = delete;
  ReadStream& operator=(const ReadStream&) = delete;

  // The size of a regular file, or nullopt.
  std::optional<off_t> RegularFileSize() const {
    struct stat info {};
    if (fd_ < 0 || fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return info.st_size;
  }
  std::FILE* Stream() {
    if (file_ == nullptr && fd_ >= 0) file_ = fdopen(fd_, "rb");
    return file_;
  }

 private:
  int fd_;
  std::FILE* file_ = nullptr;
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
  ReadStream input(path);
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

SafeFile::SafeFile(std::string target) : target_(ResolvedTarget(std::move(target))) {}

SafeFile::~SafeFile() {
  if (file_ != nullptr) std::fclose(file_);
  if (!committed_ && !temp_path_.empty()) std::remove(temp_path_.c_str());
}

bool SafeFile::Create() {
  if (file_ != nullptr || committed_) return false;
  // Writing over a directory or a write-protected file is refused, as
  // opening it for writing would be.
  struct stat info {};
  if (stat(target_.c_str(), &info) == 0 &&
      (!S_ISREG(info.st_mode) || access(target_.c_str(), W_OK) != 0)) {
    return false;
  }
  const std::size_t slash = target_.rfind('/');
  const std::string prefix =
      (slash == std::string::npos ? "" : target_.substr(0, slash + 1)) + ".kestrum-save-";
  std::string name;
  const int fd = CreateUniqueFile(prefix, name);
  if (fd < 0) return false;
  temp_path_ = std::move(name);
  const std::optional<mode_t> mode = ReplacedFileMode(target_);
  if ((mode && fchmod(fd, *mode) != 0) || (file_ = fdopen(fd, "wb")) == nullptr) {
    close(fd);
    std::remove(temp_path_.c_str());
    temp_path_.clear();
    return false;
  }
  return true;
}

bool SafeFile::Commit(std::string_view bytes, const WriteStep& write) {
  if (file_ == nullptr) return false;
  bool ok = write(file_, bytes) && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (!ok || std::rename(temp_path_.c_str(), target_.c_str()) != 0) {
    std::remove(temp_path_.c_str());
    temp_path_.clear();
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace kestrum
