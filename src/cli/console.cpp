#include "cli/console.h"

#include <cstdio>
#include <string>

#include "cli/standard_output.h"
#include "files/shown_name.h"

namespace kestrum::cli {

void Print(std::string_view bytes) { WriteStandardOutput(bytes); }

void Complain(std::string_view text, std::string_view detail) {
  const std::string shown = ShownFileName(detail);
  std::string line;
  line.reserve(text.size() + shown.size() + 1);
  line.append(text).append(shown).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace kestrum::cli
