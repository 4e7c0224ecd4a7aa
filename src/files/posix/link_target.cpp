/*
 * Follows the last component link by link with lstat and readlink, so that a link to a file not
 * there yet still gives that file's path.
 */
#include "files/posix/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace kestrum {
namespace {

// As the kernel allows when it resolves a path.
constexpr int kMaxLinks = 40;

std::optional<std::string> LinkContents(const std::string& link, off_t size_hint) {
  // One byte more than needed, since readlink cuts silently: a full buffer counts as cut. A
  // reported size of 0, as in /proc, gets 256 bytes.
  std::vector<char> buffer(static_cast<std::size_t>(size_hint > 0 ? size_hint : 255) + 1);
  const ssize_t got = readlink(link.c_str(), buffer.data(), buffer.size());
  if (got < 0 || static_cast<std::size_t>(got) >= buffer.size()) return std::nullopt;
  return std::string(buffer.data(), static_cast<std::size_t>(got));
}

// A relative link is resolved from the folder that holds it.
std::string Joined(const std::string& link, const std::string& contents) {
  if (contents.starts_with('/')) return contents;
  const std::size_t slash = link.rfind('/');
  // The link a/b with contents c gives a/c.
  return slash == std::string::npos ? contents : link.substr(0, slash + 1) + contents;
}

}  // namespace

std::optional<std::string> FollowLinks(std::string path) {
  // Forty links can be followed; the last pass only accepts what the fortieth named.
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    const std::optional<std::string> contents = LinkContents(path, info.st_size);
    if (!contents) return std::nullopt;
    path = Joined(path, *contents);
  }
  return std::nullopt;
}

}  // namespace kestrum
