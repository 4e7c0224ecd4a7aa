// Standard output and error, as bytes. Every failure of standard output is
// seen: a full disk, a closed pipe.
#pragma once

#include <string_view>

namespace kestrum::cli {

// Gives standard output a 64 KiB buffer, unless it is a terminal, which keeps
// its line buffering: a whole document's output then leaves in few writes.
// Called before anything is written.
void BufferStandardOutput();

// Writes the bytes unchanged to standard output, unless a write has failed before.
void Print(std::string_view bytes);

// Writes the parts and a newline to standard error.
void Complain(std::string_view text, std::string_view detail = {});

// Flushes and closes standard output. The status of the run, or, when any
// write failed, kExitFailure after "kestrum-cli: write error: REASON".
int CloseStandardOutput(int status);

}  // namespace kestrum::cli
