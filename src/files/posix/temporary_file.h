// The file a save writes before it takes the target's name. Where the file
// system allows it the file has no name at all (O_TMPFILE) until it is
// complete, so a process killed while writing leaves nothing behind;
// elsewhere it has a unique hidden name beside the target, which a later
// save sweeps away if the process was killed (stray_sweep.h). Either way it
// is locked (flock) from before it has a name until it is closed, which
// tells a temporary in use from a stray.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace kestrum {

class DeferredSignals;

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile();  // discards the file unless published
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Creates an unnamed file in the folder (an open descriptor, which must
  // stay open as long as this object), or a named one where the file system
  // refuses unnamed files. The kernel applies the umask to mode: 0666 for a
  // new file gets what any created file gets, 0600 keeps a replacement
  // private until its final mode is set. False with errno set.
  bool Create(int folder, mode_t mode);
  // Creates the named file only.
  bool CreateNamed(int folder, mode_t mode);

  std::FILE* Stream() const { return stream_; }
  bool IsNamed() const { return !name_.empty(); }

  // Flushes and syncs the file: its bytes are on the disk. False with errno set.
  bool Sync();

  // Gives the synced file the name in the folder, replacing whatever has
  // it, or with replace false only while nothing has it (false with errno
  // EEXIST otherwise), then syncs the folder so the new name survives a
  // power cut. False leaves the name as it was and discards the file.
  bool Publish(const std::string& name, bool replace);

  // Closes and removes the file unless it was published.
  void Discard();

 private:
  bool Open(int fd);
  bool LinkIntoFolder(DeferredSignals& held);
  bool Name(const std::string& name, bool replace);

  int folder_ = -1;
  std::string name_;  // empty while the file has no name
  std::FILE* stream_ = nullptr;
};

}  // namespace kestrum
