/*
 * Sets the signal's disposition for the whole process, not one thread.
 */
#include "document/file_size_signal.h"

#include <csignal>

namespace kestrum {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace kestrum
