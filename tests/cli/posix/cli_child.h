// Runs kestrum-cli with a child process of its own making: limits, signals,
// standard streams that are pipes or devices.
#pragma once

#include <sys/types.h>

#include <functional>

#include "cli_runner.h"

namespace kestrum::cli_test {

// Runs in the child just before the program starts.
using ChildSetup = std::function<void()>;

CliRun RunCli(const std::vector<std::string>& args, std::string_view input,
              const ChildSetup& setup);

// Starts the program with no input and its output discarded; the caller waits.
pid_t StartCli(const std::vector<std::string>& args);
// The exit status, or minus the signal that ended the process.
int WaitForCli(pid_t child);

}  // namespace kestrum::cli_test
