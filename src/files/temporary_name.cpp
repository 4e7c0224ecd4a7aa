/*
 * Makes temporary names and recognises them by the same shape, so the two functions must change
 * together.
 */
#include "files/temporary_name.h"

#include <cstdio>
#include <random>

namespace kestrum {
namespace {

constexpr std::size_t kSuffixSize = 8;

}  // namespace

std::string RandomTemporaryName() {
  static std::random_device random;
  char suffix[kSuffixSize + 1];
  // Zero padding keeps the suffix at eight digits: 0x2A gives 0000002a, which IsTemporaryName
  // accepts.
  std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
  return std::string(kTemporaryPrefix) + suffix;
}

bool IsTemporaryName(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix)) return false;
  const std::string_view suffix = name.substr(kTemporaryPrefix.size());
  return suffix.size() == kSuffixSize &&
         suffix.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace kestrum
