#include "files/windows/pending_temporary.h"

namespace kestrum {
namespace {

SRWLOCK held_lock = SRWLOCK_INIT;

std::wstring& HeldPath() {
  static std::wstring path;
  return path;
}

// The temporary is open with delete sharing, so it goes as soon as the
// process has closed it.
void RemoveHeld() {
  if (!HeldPath().empty()) DeleteFileW(HeldPath().c_str());
  HeldPath().clear();
}

}  // namespace

void HoldPendingTemporary(const std::wstring& path) { HeldPath() = path; }

void ReleasePendingTemporary() { HeldPath().clear(); }

void RemovePendingTemporary() {
  const ConsoleEventsHeld held;
  RemoveHeld();
}

void RemovePendingTemporaryForGood() {
  AcquireSRWLockExclusive(&held_lock);
  RemoveHeld();
}

ConsoleEventsHeld::ConsoleEventsHeld() { AcquireSRWLockExclusive(&held_lock); }

ConsoleEventsHeld::~ConsoleEventsHeld() { ReleaseSRWLockExclusive(&held_lock); }

}  // namespace kestrum
