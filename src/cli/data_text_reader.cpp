#include "cli/data_text_reader.h"

#include <algorithm>

namespace kestrum::cli {
namespace {

constexpr std::size_t kUsualTextSize = std::size_t{16} << 20;

}  // namespace

InputStatus ReadDataText(InputFile& input, std::string& text) {
  const std::optional<std::uint64_t> regular_size = input.RegularSize();
  if (regular_size && *regular_size > kInputLimit) return InputStatus::kTooLong;
  // One byte past the limit tells a pipe that goes on from one that ends there.
  const std::size_t wanted =
      regular_size ? static_cast<std::size_t>(*regular_size) : kInputLimit + 1;
  // Room for a usual text at once, but not for all of a large file whose
  // first NUL may come early.
  if (regular_size) text.reserve(std::min(wanted, kUsualTextSize));
  if (!input.ReadInto(wanted, text, /*stop_at_nul=*/true)) return InputStatus::kRefused;
  const bool ended = regular_size || text.size() <= kInputLimit || text.back() == '\0';
  return ended ? InputStatus::kRead : InputStatus::kTooLong;
}

}  // namespace kestrum::cli
