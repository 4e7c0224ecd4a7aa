// Temporaries that a killed save left behind.
#pragma once

#include <string>

namespace kestrum {

// Removes from the folder (with its separator, or empty for the working
// folder) each file named as a temporary is whose in-use lock can be taken:
// no save holds it, in this process or another. Anything named otherwise stays.
void SweepStrayTemporaries(const std::string& folder);

}  // namespace kestrum
