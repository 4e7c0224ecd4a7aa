/*
 * Runs the program in a child process and collects what it wrote. RunCli puts the input into a
 * temporary file and forks; in the child, ExecCli turns the files into the standard streams and
 * replaces the process with the program. The parent reads the files only after waiting, when the
 * output is complete. StartCli uses the null device instead and leaves the waiting to its caller.
 */
#include "posix/cli_child.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace kestrum::cli_test {
namespace {

using FileHandle = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// Files rather than pipes: a child writing more than a pipe holds cannot
// block while the parent still feeds its standard input.
FileHandle TempFile() { return FileHandle(std::tmpfile(), &std::fclose); }

// The child wrote through the same file offset, which now stands behind its output, so reading
// must first go back to the start.
std::string ReadAll(std::FILE* file) {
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
  // Runs after the streams are in place, so that it can replace them; limits set here stay in
  // force across execv.
  if (setup) setup();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(KESTRUM_CLI));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(KESTRUM_CLI, argv.data());
  // Reached only if execv fails. Unlike exit, _exit does not flush stdio buffers copied from the
  // parent, which would write their contents twice.
  _exit(127);
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& args, std::string_view input,
              const ChildSetup& setup) {
  const FileHandle in = TempFile();
  const FileHandle out = TempFile();
  const FileHandle err = TempFile();
  if (!input.empty()) std::fwrite(input.data(), 1, input.size(), in.get());
  std::fflush(in.get());
  // The child inherits this offset and would otherwise start at the end of its input.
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

CliRun RunCli(const std::vector<std::string>& args, std::string_view input) {
  return RunCli(args, input, {});
}

int WaitForCli(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  // Signal 9 gives -9, which cannot be mistaken for an exit status, as those run from 0 to 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace kestrum::cli_test
