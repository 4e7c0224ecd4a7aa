// libFuzzer target: the two-decimal format against std::to_chars on any double.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "text/two_decimals.h"

// Reads the first eight bytes as a double, so NaNs, infinities and negative zero come up too, and
// aborts unless both texts match exactly. Shorter input is passed over, and later bytes are
// ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  double value = 0;
  if (size < sizeof value) return 0;
  std::memcpy(&value, data, sizeof value);
  char mine[kestrum::kMaxTwoDecimalsChars];
  char library[kestrum::kMaxTwoDecimalsChars];
  const std::string_view text(mine, kestrum::WriteTwoDecimals(mine, value));
  const auto written =
      std::to_chars(library, library + sizeof library, value, std::chars_format::fixed, 2);
  if (text != std::string_view(library, written.ptr)) std::abort();
  return 0;
}
