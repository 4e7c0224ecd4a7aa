/*
 * Only the last path component decides whether a name has an extension, so "dir.old/data" becomes
 * "dir.old/data.adp".
 */
#include "document/file_names.h"

namespace kestrum {

bool HasExtension(std::string_view path) {
  std::string_view last = path;
  if (const auto sep = path.find_last_of("/\\"); sep != std::string_view::npos) {
    last = path.substr(sep + 1);
  } else if (path.size() >= 2 && path[1] == ':') {
    last = path.substr(2);
  }
  // A dot in any position counts, so ".a" and "a." stay as they are.
  return last.find('.') != std::string_view::npos && last != "." && last != "..";
}

std::string SaveAsPath(std::string_view chosen) {
  std::string path(chosen);
  if (!HasExtension(path)) path += ".adp";
  return path;
}

}  // namespace kestrum
