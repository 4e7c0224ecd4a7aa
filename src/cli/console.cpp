#include "cli/console.h"

#include <cstdio>
#include <string>

namespace kestrum::cli {

void Print(std::string_view bytes) {
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void Complain(std::string_view text, std::string_view detail) {
  std::string line;
  line.reserve(text.size() + detail.size() + 1);
  line.append(text).append(detail).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace kestrum::cli
