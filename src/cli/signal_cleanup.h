// Ending by a signal during a save leaves no temporary file behind.
#pragma once

namespace kestrum::cli {

// On SIGTERM, SIGHUP, SIGINT or SIGPIPE the save's named temporary, if any,
// is removed and the process then ends by the same signal, with the status
// the caller expects of it. A signal the caller ignores stays ignored.
void RemoveTemporaryOnSignals();

}  // namespace kestrum::cli
