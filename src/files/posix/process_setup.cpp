#include "files/process_setup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/process_signals.h"

namespace kestrum {
namespace {

// open gives the lowest free number, the closed descriptor's own.
void OpenIfClosed(int descriptor, int flags) {
  if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) return;
  const int opened = open("/dev/null", flags);
  if (opened >= 0 && opened != descriptor) close(opened);
}

}  // namespace

void PrepareProcessForSaving() {
  OpenIfClosed(STDIN_FILENO, O_WRONLY);
  OpenIfClosed(STDOUT_FILENO, O_RDONLY);
  OpenIfClosed(STDERR_FILENO, O_RDONLY);
  IgnoreFileSizeSignal();
  RemoveTemporaryOnSignals();
}

}  // namespace kestrum
