// Standard output whose every failure is seen: a full disk, a closed pipe.
#pragma once

#include <string_view>

namespace kestrum::cli {

// Gives standard output a 64 KiB buffer, unless it is a terminal, which keeps
// its line buffering: a whole document's output then leaves in few writes.
// Called before anything is written.
void BufferStandardOutput();

// Writes the bytes unless a write has failed before.
void WriteStandardOutput(std::string_view bytes);

// Flushes and closes standard output. The status of the run, or, when any
// write failed, kExitFailure after "kestrum-cli: write error: REASON".
int CloseStandardOutput(int status);

}  // namespace kestrum::cli
