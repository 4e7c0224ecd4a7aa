// The signals a process that saves files sets up before it saves anything.
#pragma once

namespace kestrum {

// Past a file-size limit the kernel sends SIGXFSZ, whose default action ends
// the process; ignored, the write fails with EFBIG like any other write error.
void IgnoreFileSizeSignal();

// Every signal whose default action ends the process (termination requests
// such as SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1 and
// SIGUSR2, the real-time signals, and faults such as SIGSEGV), in whichever
// thread it arrives, first removes the file a save could leave behind; the
// process then ends by the same signal, with the status the caller expects
// of it. A termination request that arrives while a save names or overwrites
// its file waits until that step is done. Signals the caller ignores or
// handles itself are left as they are.
void RemoveTemporaryOnSignals();

}  // namespace kestrum
