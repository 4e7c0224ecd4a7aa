#include "cli/console.h"

#include <cstdio>
#include <string>

#include "cli/standard_output.h"

namespace kestrum::cli {

void Print(std::string_view bytes) { WriteStandardOutput(bytes); }

void Complain(std::string_view text, std::string_view detail) {
  std::string line;
  line.reserve(text.size() + detail.size() + 1);
  line.append(text).append(detail).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace kestrum::cli
