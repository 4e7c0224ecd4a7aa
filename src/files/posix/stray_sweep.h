// Named temporaries that a killed save left behind.
#pragma once

namespace kestrum {

// Removes from the folder (opened for reading) each regular file named as a
// named temporary is, owned by the process's user, whose lock can be taken:
// no save holds it, in this process or another. Files of other users,
// links, and anything named otherwise stay.
void SweepStrayTemporaries(int folder);

}  // namespace kestrum
