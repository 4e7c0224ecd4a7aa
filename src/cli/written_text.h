// Texts written through a pointer straight into the end of a string.
#pragma once

#include <algorithm>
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

// Appends items 0 to count - 1, each written by write_item(end, i) in at most
// item_room characters. They go in runs of up to 64 that ask for room once,
// so a long series never asks for much more than it takes.
template <typename WriteItem>
void AppendEachWritten(std::string& out, std::size_t count, std::size_t item_room,
                       WriteItem write_item) {
  constexpr std::size_t kRun = 64;
  for (std::size_t first = 0; first < count; first += kRun) {
    const std::size_t last = std::min(count, first + kRun);
    AppendWritten(out, (last - first) * item_room, [&write_item, first, last](char* end) {
      for (std::size_t i = first; i < last; ++i) end = write_item(end, i);
      return end;
    });
  }
}

}  // namespace kestrum::cli
