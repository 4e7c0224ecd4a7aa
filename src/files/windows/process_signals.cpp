#include "files/process_signals.h"

#include <windows.h>

#include "files/windows/pending_temporary.h"

namespace kestrum {
namespace {

// Ctrl+C, Ctrl+Break, a closed console window, log-off and shut-down.
// FALSE hands the event on to the default handler, which ends the process
// with the status the caller expects of it.
BOOL WINAPI RemoveTemporaryAndEnd(DWORD /*event*/) {
  RemovePendingTemporaryForGood();
  return FALSE;
}

}  // namespace

// Windows sends no signal past a size limit: the write itself fails.
void IgnoreFileSizeSignal() {}

// A console that ignores Ctrl+C never calls the handler for it.
void RemoveTemporaryOnSignals() { SetConsoleCtrlHandler(RemoveTemporaryAndEnd, TRUE); }

}  // namespace kestrum
