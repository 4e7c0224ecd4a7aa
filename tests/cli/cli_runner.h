// Runs kestrum-cli as a process and keeps what it wrote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrum::cli_test {

struct CliRun {
  std::string out;
  std::string err;
  // The exit status; on POSIX systems minus the signal that ended the process.
  int status = -1;
};

// The arguments after the program name; input is its whole standard input.
CliRun RunCli(const std::vector<std::string>& args, std::string_view input = {});

}  // namespace kestrum::cli_test
