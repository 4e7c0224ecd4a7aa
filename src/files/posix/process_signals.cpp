#include "files/process_signals.h"

#include <signal.h>

#include "files/posix/pending_temporary.h"

namespace kestrum {
namespace {

// SA_RESETHAND has restored the default action; the signal raised again is
// delivered as soon as the handler returns.
void RemoveTemporaryAndEnd(int signal_number) {
  RemovePendingTemporary();
  raise(signal_number);
}

}  // namespace

void IgnoreFileSizeSignal() { signal(SIGXFSZ, SIG_IGN); }

void RemoveTemporaryOnSignals() {
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) {
    struct sigaction old {};
    if (sigaction(signal_number, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace kestrum
