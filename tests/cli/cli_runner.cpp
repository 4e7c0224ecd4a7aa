/*
 * Runs the program at KESTRUM_CLI in a child process and provides temporary folders and files for
 * its tests. RunCli passes input and output through temporary files and reads them once the child
 * has ended. StartCli returns at once with the streams on /dev/null, and its caller must hand the
 * process id to WaitForCli.
 */
#include "cli_runner.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace kestrum::cli_test {
namespace {

using TFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// Files rather than pipes: a child writing more than a pipe holds cannot
// block while the parent still feeds its standard input.
TFile TempFile() { return TFile(std::tmpfile(), &std::fclose); }

std::string ReadAll(std::FILE* file) {
  // The child's descriptors share this file's offset, which its writing has moved to the end.
  std::fseek(file, 0, SEEK_SET);
  std::string bytes;
  char chunk[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  return bytes;
}

[[noreturn]] void ExecCli(const std::vector<std::string>& args, int in, int out, int err,
                          const ChildSetup& setup = {}) {
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  // Runs in the child with the streams already in place, so the parent's own settings stay
  // untouched.
  if (setup) setup();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(KESTRUM_CLI));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(KESTRUM_CLI, argv.data());
  // Reached only when execv fails; _exit skips the exit handlers and stdio buffers inherited from
  // the parent.
  _exit(127);
}

}  // namespace

TRun RunCli(const std::vector<std::string>& args, std::string_view input, const ChildSetup& setup) {
  const TFile in = TempFile();
  const TFile out = TempFile();
  const TFile err = TempFile();
  if (!input.empty()) std::fwrite(input.data(), 1, input.size(), in.get());
  // The child reads the descriptor and not this buffer, so the bytes must be in the file before
  // the fork.
  std::fflush(in.get());
  std::fseek(in.get(), 0, SEEK_SET);
  const pid_t child = fork();
  if (child == 0) ExecCli(args, fileno(in.get()), fileno(out.get()), fileno(err.get()), setup);
  const int status = WaitForCli(child);
  return {ReadAll(out.get()), ReadAll(err.get()), status};
}

pid_t StartCli(const std::vector<std::string>& args) {
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    ExecCli(args, null, null, null);
  }
  return child;
}

int WaitForCli(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  // An exit with 2 gives 2, an end by signal 9 gives -9.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TTempDir::TTempDir() {
  std::string name = (std::filesystem::temp_directory_path() / "kestrum-cli-XXXXXX").string();
  Path = mkdtemp(name.data()) != nullptr ? name : std::string();
}

TTempDir::~TTempDir() {
  // With an error code remove_all reports failure without throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(Path, ignored);
}

std::string TTempDir::Write(const std::string& name, std::string_view bytes) const {
  const std::string path = File(name);
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kestrum::cli_test
