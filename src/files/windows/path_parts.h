// Windows paths take either separator, and "C:name" names a file in the
// working folder of drive C.
#pragma once

#include <string>

namespace kestrum {

// The folder part with its trailing separator, or empty for the working folder.
inline std::string FolderOf(const std::string& path) {
  const std::size_t end = path.find_last_of("/\\:");
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

}  // namespace kestrum
