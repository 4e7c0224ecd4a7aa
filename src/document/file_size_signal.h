// Past a file-size limit the kernel sends SIGXFSZ, whose default action ends
// the process; ignored, the write fails with EFBIG like any other write error.
#pragma once

namespace kestrum {

void IgnoreFileSizeSignal();

}  // namespace kestrum
