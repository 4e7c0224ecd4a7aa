// Runs kestrum-cli as a process and keeps what it wrote.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrum::cli_test {

struct TRun {
  std::string Out;
  std::string Err;
  int Status = -1;  // the exit status, or minus the signal that ended the process
};

// Runs in the child just before the program starts: limits, signals, or
// standard streams of its own.
using ChildSetup = std::function<void()>;

// The arguments after the program name; input is its whole standard input.
TRun RunCli(const std::vector<std::string>& args, std::string_view input = {},
            const ChildSetup& setup = {});

// Starts the program with no input and its output discarded; the caller waits.
pid_t StartCli(const std::vector<std::string>& args);
// The exit status, or minus the signal that ended the process.
int WaitForCli(pid_t child);

// A fresh folder, removed with everything in it afterwards.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  std::string File(const std::string& name) const { return Path + "/" + name; }
  // Writes the bytes to a file of the folder and returns its path.
  std::string Write(const std::string& name, std::string_view bytes) const;

  std::string Path;
};

std::string ReadFile(const std::string& path);

}  // namespace kestrum::cli_test
