// Standard output whose every failure is seen: a full disk, a closed pipe.
#pragma once

#include <string_view>

namespace kestrum::cli {

// Writes the bytes unless a write has failed before.
void WriteStandardOutput(std::string_view bytes);

// Flushes and closes standard output. The status of the run, or, when any
// write failed, kExitFailure after "kestrum-cli: write error: REASON".
int CloseStandardOutput(int status);

}  // namespace kestrum::cli
