/*
 * Sends signals that would end the process to EndBySignal, which removes a held temporary first:
 * faults at once, requests after a step under way.
 */
#include "files/process_signals.h"

#include <signal.h>

#include "files/posix/pending_temporary.h"

namespace kestrum {
namespace {

// Raised by the failing instruction itself: returning would run it again,
// so these never wait.
constexpr int kFaults[] = {SIGILL, SIGABRT, SIGFPE, SIGSEGV, SIGBUS, SIGSYS, SIGTRAP};

constexpr int kRequests[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGPIPE,   SIGALRM, SIGTERM,   SIGUSR1,
                             SIGUSR2, SIGPOLL, SIGPROF, SIGVTALRM, SIGXCPU, SIGSTKFLT, SIGPWR};

void OnFault(int signal_number) { EndBySignal(signal_number, false); }
void OnRequest(int signal_number) { EndBySignal(signal_number, true); }

void HandleUnlessTaken(int signal_number, void (*handler)(int)) {
  struct sigaction old {};
  // A signal already ignored, as nohup does with SIGHUP, or already handled stays as it is.
  if (sigaction(signal_number, nullptr, &old) != 0 || old.sa_handler != SIG_DFL ||
      (old.sa_flags & SA_SIGINFO) != 0) {
    return;
  }
  struct sigaction action {};
  action.sa_handler = handler;
  // A request that must wait returns into the running step, whose interrupted calls then mostly
  // restart instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

// A write past the size limit then fails with EFBIG, which the save can handle.
void IgnoreFileSizeSignal() { signal(SIGXFSZ, SIG_IGN); }

void RemoveTemporaryOnSignals() {
  for (const int signal_number : kFaults) HandleUnlessTaken(signal_number, OnFault);
  for (const int signal_number : kRequests) HandleUnlessTaken(signal_number, OnRequest);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
    HandleUnlessTaken(signal_number, OnRequest);
  }
}

}  // namespace kestrum
