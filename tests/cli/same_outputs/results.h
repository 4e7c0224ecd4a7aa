// What each run of the corpus printed and how it ended, kept in one file per build.
#pragma once

#include <string>
#include <vector>

namespace kestrum::cli_test {

struct RunResult {
  std::string name;  // the arguments, or the document a run saved
  int status = 0;
  std::string out;
  std::string err;
};

void WriteResults(const std::string& path, const std::vector<RunResult>& results);
// Empty when the file cannot be read or is cut short.
std::vector<RunResult> ReadResults(const std::string& path);

}  // namespace kestrum::cli_test
