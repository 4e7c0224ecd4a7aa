// The one file a save could leave behind if the process ended, kept where a
// signal handler can remove it, and the steps of a save that a signal must
// not cut short. One save at a time per process; any thread may take the
// signal.
#pragma once

#include <string_view>

namespace kestrum {

// While one lives, a signal that would end the process waits: the last one
// to go ends the process by it, once the step is done. Made while the
// process is already ending, it waits for the end instead of starting.
class DeferredSignals {
 public:
  DeferredSignals();
  ~DeferredSignals();
  DeferredSignals(const DeferredSignals&) = delete;
  DeferredSignals& operator=(const DeferredSignals&) = delete;

  // The file name in the folder (an open descriptor) is removed if the
  // process ends before it is released. Only here, so that no handler reads
  // the name while it changes.
  void Hold(int folder, std::string_view name);
  void Release();
};

// Removes the held file, if any. Async-signal-safe.
void RemovePendingTemporary();

// A signal that ends the process has arrived: the held file is removed and
// the process ends by the signal, now or, when may_wait and a step is under
// way, once the last step is done. Async-signal-safe.
void EndBySignal(int signal_number, bool may_wait);

}  // namespace kestrum
