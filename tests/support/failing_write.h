// A write step that fails part way, as a full disk would.
#pragma once

#include <cstdio>
#include <string_view>

#include "files/safe_file.h"

namespace kestrum {

// Writes the first half of the bytes, then reports a failure.
inline bool FailHalfway(std::FILE* file, std::string_view bytes) {
  WriteAllBytes(file, bytes.substr(0, bytes.size() / 2));
  return false;
}

}  // namespace kestrum
