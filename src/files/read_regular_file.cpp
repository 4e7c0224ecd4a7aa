/*
 * Loads a regular file into one string, or returns nothing on failure.
 */
#include "files/input_file.h"

namespace kestrum {

std::optional<std::string> ReadRegularFile(const std::string& path, std::uint64_t max_size) {
  InputFile input = InputFile::Open(path, InputFile::Accept::kRegularFiles);
  // The limit is checked before the reserve, so an oversized file never sizes the buffer.
  if (!input.IsOpen() || *input.RegularSize() > max_size) return std::nullopt;
  const auto size = static_cast<std::size_t>(*input.RegularSize());
  std::string bytes;
  bytes.reserve(size);
  if (!input.ReadInto(size, bytes)) return std::nullopt;
  return bytes;
}

}  // namespace kestrum
