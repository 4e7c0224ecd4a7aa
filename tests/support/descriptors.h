// Files, folders and pipes as descriptors in binary mode, for tests that
// hand them to an InputFile on any system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrum {

class ScopedDescriptor {
 public:
  explicit ScopedDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~ScopedDescriptor() { Close(); }
  ScopedDescriptor(const ScopedDescriptor&) = delete;
  ScopedDescriptor& operator=(const ScopedDescriptor&) = delete;

  int get() const { return descriptor_; }
  void Close();

 private:
  int descriptor_;
};

// -1 when the path cannot be opened.
int OpenToRead(const std::string& path);
int OpenFolder(const std::string& path);

// Where the next read starts.
std::int64_t ReadOffset(int descriptor);

// ends[0] reads what ends[1] writes; false when no pipe can be made.
bool MakePipe(int ends[2]);
bool WriteAll(int descriptor, std::string_view bytes);

// A FIFO (a named pipe on Windows) with nothing written to it, removed with
// the object.
class Fifo {
 public:
  explicit Fifo(const std::string& folder);
  ~Fifo();
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

  // Empty when it could not be made.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  void* server_ = nullptr;  // Windows: the pipe's server end
};

}  // namespace kestrum
