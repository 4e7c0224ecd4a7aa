#include "files/posix/pending_temporary.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>

namespace kestrum {
namespace {

// The storage lives as long as the pointer to it is published.
std::string& HeldPath() {
  static std::string path;
  return path;
}

std::atomic<const char*> held{nullptr};

}  // namespace

void HoldPendingTemporary(const std::string& path) {
  held.store(nullptr);
  HeldPath() = path;
  held.store(HeldPath().c_str());
}

void ReleasePendingTemporary() { held.store(nullptr); }

void RemovePendingTemporary() {
  if (const char* path = held.exchange(nullptr)) unlink(path);
}

TerminationSignalsHeld::TerminationSignalsHeld() {
  sigset_t mask;
  sigemptyset(&mask);
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGPIPE, SIGQUIT}) {
    sigaddset(&mask, signal_number);
  }
  pthread_sigmask(SIG_BLOCK, &mask, &old_mask_);
}

TerminationSignalsHeld::~TerminationSignalsHeld() {
  pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
}

}  // namespace kestrum
