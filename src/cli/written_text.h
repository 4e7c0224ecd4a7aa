// Texts written through a pointer straight into the end of a string.
#pragma once

#include <cstddef>
#include <string>

namespace kestrum::cli {

// Gives write room for `room` characters at the end of out, then keeps what it
// wrote up to the end it returns: many numbers go in with one size check.
template <typename Write>
void AppendWritten(std::string& out, std::size_t room, Write write) {
  const std::size_t start = out.size();
  out.resize(start + room);
  const char* end = write(out.data() + start);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace kestrum::cli
