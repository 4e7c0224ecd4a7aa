#include "cli/input.h"

#include <cstdio>

#include "cli/console.h"
#include "cli/messages.h"
#include "document/file_io.h"
#include "document/positions_file.h"

namespace kestrum::cli {
namespace {

std::optional<std::string> ReadStandardInput() {
  std::string bytes;
  char chunk[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) bytes.append(chunk, got);
  if (std::ferror(stdin)) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::string> LoadInput(const std::string& path) {
  std::optional<std::string> bytes =
      path == kStandardInput ? ReadStandardInput() : ReadFileBytes(path);
  if (!bytes) Complain(kCantOpenFile, path);
  return bytes;
}

std::optional<std::vector<Subfile>> LoadDocument(const std::string& path) {
  const std::optional<std::string> bytes = LoadInput(path);
  if (!bytes) return std::nullopt;
  std::optional<std::vector<Subfile>> subfiles = ReadPositionsFile(*bytes);
  if (!subfiles) Complain(kCantOpenFile, path);
  return subfiles;
}

const Subfile* SubfileAt(const std::vector<Subfile>& subfiles, int64_t n,
                          const std::string& path) {
  if (n >= 0 && static_cast<uint64_t>(n) < subfiles.size()) {
    return &subfiles[static_cast<std::size_t>(n)];
  }
  Complain("No subfile " + std::to_string(n) + " in " + path + " (subfiles 0 to " +
           std::to_string(subfiles.size() - 1) + ")");
  return nullptr;
}

std::string_view DataText(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace kestrum::cli
