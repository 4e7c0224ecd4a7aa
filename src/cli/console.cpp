#include "cli/console.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/messages.h"

namespace kestrum::cli {
namespace {

int first_error = 0;  // errno of the first failed write

void NoteFailure() {
  if (first_error == 0) first_error = errno != 0 ? errno : EIO;
}

}  // namespace

// glibc ignores the size asked for when it is to allocate the buffer itself.
void BufferStandardOutput() {
  static char buffer[1 << 16];
  if (isatty(STDOUT_FILENO) == 0) std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

void Print(std::string_view bytes) {
  if (first_error != 0 || bytes.empty()) return;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) NoteFailure();
}

void Complain(std::string_view text, std::string_view detail) {
  std::string line;
  line.reserve(text.size() + detail.size() + 1);
  line.append(text).append(detail).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

int CloseStandardOutput(int status) {
  errno = 0;
  if (std::fflush(stdout) != 0) NoteFailure();
  errno = 0;
  if (std::fclose(stdout) != 0) NoteFailure();
  if (first_error == 0) return status;
  Complain(kWriteError, std::strerror(first_error));
  return kExitFailure;
}

}  // namespace kestrum::cli
