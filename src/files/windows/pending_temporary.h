// The one named temporary file a save has on disk at a time, kept where the
// console control handler can remove it before the process ends.
#pragma once

#include <windows.h>

#include <string>

namespace kestrum {

// Both are called while ConsoleEventsHeld, so that the handler sees a
// temporary either held or already renamed or removed.
void HoldPendingTemporary(const std::wstring& path);
void ReleasePendingTemporary();

// Removes the held temporary, if any.
void RemovePendingTemporary();

// The handler's: removes the held temporary and keeps every later save
// waiting, since the process is about to end.
void RemovePendingTemporaryForGood();

// Keeps the console control handler waiting for as long as it lives. The
// handler runs on a thread of its own, so waiting cannot deadlock it.
class ConsoleEventsHeld {
 public:
  ConsoleEventsHeld();
  ~ConsoleEventsHeld();
  ConsoleEventsHeld(const ConsoleEventsHeld&) = delete;
  ConsoleEventsHeld& operator=(const ConsoleEventsHeld&) = delete;
};

}  // namespace kestrum
