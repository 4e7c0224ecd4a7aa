// Runs kestrum-cli as a process and keeps what it wrote.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrum::cli_test {

struct CliRun {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, or minus the signal that ended the process
};

// Runs in the child just before the program starts: limits, signals, or
// standard streams of its own.
using ChildSetup = std::function<void()>;

// The arguments after the program name; input is its whole standard input.
CliRun RunCli(const std::vector<std::string>& args, std::string_view input = {},
              const ChildSetup& setup = {});

// Starts the program with no input and its output discarded; the caller waits.
pid_t StartCli(const std::vector<std::string>& args);
// The exit status, or minus the signal that ended the process.
int WaitForCli(pid_t child);

}  // namespace kestrum::cli_test
