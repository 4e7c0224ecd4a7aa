// The one named temporary file a save has on disk at a time, kept where a
// signal handler can remove it before the process ends.
#pragma once

#include <signal.h>

#include <string>

namespace kestrum {

void HoldPendingTemporary(const std::string& path);
void ReleasePendingTemporary();

// Removes the held temporary, if any. Async-signal-safe.
void RemovePendingTemporary();

// Holds back the signals that end a process for as long as it lives, so that
// a temporary is never named without being held.
class TerminationSignalsHeld {
 public:
  TerminationSignalsHeld();
  ~TerminationSignalsHeld();
  TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
  TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

 private:
  sigset_t old_mask_;
};

}  // namespace kestrum
