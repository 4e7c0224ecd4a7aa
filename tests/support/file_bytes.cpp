/*
 * Writes and reads whole files in binary mode, so line endings pass through unchanged on Windows.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>

#include "files/utf8_path.h"

namespace kestrum {

void WriteFile(const std::string& path, std::string_view bytes) {
  // The temporary stream closes, and so flushes, when this statement ends.
  std::ofstream(Utf8Path(path), std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(Utf8Path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kestrum
