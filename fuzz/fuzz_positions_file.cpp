// libFuzzer target: the positions-file reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "positions_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!kestrum::PositionsFileRoundTrips({reinterpret_cast<const char*>(data), size})) std::abort();
  return 0;
}
