// Reading a descriptor without ever taking more than a given number of bytes.
#pragma once

#include <cstddef>
#include <string>

namespace kestrum {

// Appends from fd until bytes holds size bytes, the input ends, or (with
// stop_at_nul) a NUL byte arrives, which is not kept; false on a read error.
bool ReadInto(int fd, std::size_t size, std::string& bytes, bool stop_at_nul = false);

}  // namespace kestrum
