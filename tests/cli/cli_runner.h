// Runs kestrum-cli as a process and keeps what it wrote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrum::cli_test {

struct CliRun {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, or minus the signal that ended the process
};

// The arguments after the program name; input is its whole standard input.
CliRun RunCli(const std::vector<std::string>& args, std::string_view input = {});

// A fresh folder, removed with everything in it afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return Path + "/" + name; }
  // Writes the bytes to a file of the folder and returns its path.
  std::string Write(const std::string& name, std::string_view bytes) const;

  std::string Path;
};

std::string ReadFile(const std::string& path);

}  // namespace kestrum::cli_test
