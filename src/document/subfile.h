// One data set of a document.
#pragma once

#include <cstdint>
#include <string>

namespace kestrum {

struct Subfile {
  int32_t length = 9;  // bytes of Text plus its terminating NUL
  int32_t move_type = 0;
  int32_t index = -1;  // CurrentSubfile when last stored from the window; never renumbered
  // The Length - 1 bytes before the terminating NUL. A record read from a file
  // may hold further NULs; the shown text ends at the first one.
  std::string text = "New File";

  bool operator==(const Subfile&) const = default;
};

}  // namespace kestrum
