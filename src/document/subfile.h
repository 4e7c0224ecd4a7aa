// One data set of a document.
#pragma once

#include <cstdint>
#include <string>

#include "motion/move_type.h"

namespace kestrum {

struct Subfile {
  int32_t length = 9;  // bytes of Text plus its terminating NUL
  // As read from a file and saved back, also a value that names no type.
  StoredMoveType move_type = MoveType::kFrictioned;
  int32_t index = -1;  // the subfile's number when last stored from the window; never renumbered
  // The Length - 1 bytes before the terminating NUL. A record read from a file
  // may hold further NULs; the shown text ends at the first one.
  std::string text = "New File";

  bool operator==(const Subfile&) const = default;
};

}  // namespace kestrum
