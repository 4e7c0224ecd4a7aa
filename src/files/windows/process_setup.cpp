#include "files/process_setup.h"

#include <fcntl.h>
#include <io.h>

#include "files/process_signals.h"

namespace kestrum {
namespace {

// A process started without a console or with a standard handle closed has
// no descriptor there; the C library gives the lowest free number to the
// next file it opens, a save's temporary among them.
void OpenIfClosed(int descriptor, int flags) {
  const intptr_t handle = _get_osfhandle(descriptor);
  if (handle != -1 && handle != -2) return;
  const int opened = _wopen(L"NUL", flags | _O_BINARY | _O_NOINHERIT);
  if (opened < 0 || opened == descriptor) return;
  _dup2(opened, descriptor);
  _close(opened);
}

}  // namespace

void PrepareProcessForSaving() {
  OpenIfClosed(0, _O_WRONLY);
  OpenIfClosed(1, _O_RDONLY);
  OpenIfClosed(2, _O_RDONLY);
  IgnoreFileSizeSignal();
  RemoveTemporaryOnSignals();
}

}  // namespace kestrum
