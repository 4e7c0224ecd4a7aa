// What a data text read as 8-bit text loses when it is not one.
#pragma once

#include <string_view>

namespace kestrum {

enum class DataTextFlaw {
  kNone,
  kNulByte,  // the text ends at its first NUL; what follows is not read
  kUtf16,    // it starts with a UTF-16 byte-order mark: 16-bit text, cut at its first NUL
};

// The flaw to warn about in the bytes of a data text as read, a NUL that
// ended the reading included; a UTF-16 mark is told before the NUL it brings.
DataTextFlaw FindDataTextFlaw(std::string_view bytes);

}  // namespace kestrum
