// File names are UTF-8 text on every system. std::filesystem takes a narrow
// string in the ANSI code page on Windows, so names reach it as UTF-8 on
// purpose; elsewhere the bytes pass through unchanged.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrum {

inline std::filesystem::path Utf8Path(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string Utf8Name(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace kestrum
