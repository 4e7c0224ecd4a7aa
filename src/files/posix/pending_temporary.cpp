#include "files/posix/pending_temporary.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace kestrum {
namespace {

// The steps under way, plus kEnding once one thread has taken on ending the
// process; from then on nothing starts.
constexpr int kEnding = 1 << 30;
std::atomic<int> state{0};
// A signal that came during a step, for the last step to end the process by.
std::atomic<int> waiting_signal{0};

std::atomic<int> held_folder{-1};
char held_name[NAME_MAX + 1];

[[noreturn]] void EndNow(int signal_number) {
  RemovePendingTemporary();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t mask;
  sigemptyset(&mask);
  sigaddset(&mask, signal_number);
  pthread_sigmask(SIG_UNBLOCK, &mask, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);
}

}  // namespace

DeferredSignals::DeferredSignals() {
  int current = state.load();
  for (;;) {
    if ((current & kEnding) != 0) {
      for (;;) pause();
    }
    if (state.compare_exchange_weak(current, current + 1)) return;
  }
}

// Decremented before the waiting signal is looked at, and the handler stores
// the signal before it looks at the steps: one of the two always sees the other.
DeferredSignals::~DeferredSignals() {
  if (state.fetch_sub(1) != 1 || waiting_signal.load() == 0) return;
  int idle = 0;
  if (state.compare_exchange_strong(idle, kEnding)) EndNow(waiting_signal.load());
}

void DeferredSignals::Hold(int folder, std::string_view name) {
  held_folder.store(-1);
  const std::size_t size = std::min(name.size(), sizeof held_name - 1);
  std::memcpy(held_name, name.data(), size);
  held_name[size] = '\0';
  held_folder.store(folder);
}

void DeferredSignals::Release() { held_folder.store(-1); }

void RemovePendingTemporary() {
  const int folder = held_folder.exchange(-1);
  if (folder >= 0) unlinkat(folder, held_name, 0);
}

void EndBySignal(int signal_number, bool may_wait) {
  if (may_wait) waiting_signal.store(signal_number);
  int current = state.load();
  for (;;) {
    if ((current & kEnding) != 0) return;
    if (may_wait && current != 0) return;
    if (state.compare_exchange_weak(current, current | kEnding)) EndNow(signal_number);
  }
}

}  // namespace kestrum
