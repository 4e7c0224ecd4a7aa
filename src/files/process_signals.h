// What a process that saves files sets up before it saves anything.
#pragma once

namespace kestrum {

// Past a file-size limit the kernel sends SIGXFSZ, whose default action ends
// the process; ignored, the write fails with EFBIG like any other write error.
void IgnoreFileSizeSignal();

// On SIGTERM, SIGHUP, SIGINT or SIGPIPE the save's named temporary, if any,
// is removed and the process then ends by the same signal, with the status
// the caller expects of it. A signal the caller ignores stays ignored.
void RemoveTemporaryOnSignals();

}  // namespace kestrum
