#include "cli/data_text_reader.h"

#include <sys/stat.h>

#include <algorithm>

#include "document/bounded_read.h"

namespace kestrum::cli {
namespace {

constexpr std::size_t kUsualTextSize = std::size_t{16} << 20;

}  // namespace

InputResult ReadDataText(int fd, std::string& text) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) return InputResult::kRefused;
  const bool regular = S_ISREG(info.st_mode);
  // One byte past the limit tells a pipe that goes on from one that ends there.
  const std::size_t wanted = regular ? static_cast<std::size_t>(info.st_size) : kInputLimit + 1;
  // Room for a usual text at once, but not for all of a huge file whose
  // first NUL may come early.
  if (regular) text.reserve(std::min(wanted, kUsualTextSize));
  if (!ReadInto(fd, wanted, text, /*stop_at_nul=*/true)) return InputResult::kRefused;
  return regular || text.size() <= kInputLimit ? InputResult::kRead : InputResult::kTooLong;
}

}  // namespace kestrum::cli
