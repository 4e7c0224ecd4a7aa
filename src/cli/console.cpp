/*
 * Writes to the standard streams and remembers the first failure of standard output, so that the
 * exit status is settled once, at the end. Print stops writing after a failure, and
 * CloseStandardOutput reports it, taking into account what NoteSavedDocument recorded.
 */
#include "cli/console.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/messages.h"
#include "files/shown_name.h"

namespace kestrum::cli {
namespace {

int first_error = 0;  // errno of the first failed write
std::string saved_document;
bool saved = false;

void NoteFailure() {
  // EIO stands in when the failed call left errno at 0, because 0 in first_error means that
  // nothing has failed.
  if (first_error == 0) first_error = errno != 0 ? errno : EIO;
}

}  // namespace

// glibc ignores the size asked for when it is to allocate the buffer itself.
void BufferStandardOutput() {
  // Static because stdout goes on using the buffer after this function returns.
  static char buffer[1 << 16];
  if (isatty(STDOUT_FILENO) == 0) std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

void Print(std::string_view bytes) {
  if (first_error != 0 || bytes.empty()) return;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) NoteFailure();
}

void Complain(std::string_view text, std::string_view detail) {
  const std::string shown = ShownFileName(detail);
  std::string line;
  line.reserve(text.size() + shown.size() + 1);
  line.append(text).append(shown).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void NoteSavedDocument(std::string_view path) {
  saved_document = path;
  saved = true;
}

int CloseStandardOutput(int status) {
  errno = 0;
  // Bytes still in the buffer may meet a full disk only now.
  if (std::fflush(stdout) != 0) NoteFailure();
  errno = 0;
  if (std::fclose(stdout) != 0) NoteFailure();
  if (first_error == 0) return status;
  if (saved) {
    Complain(std::string(kWriteError) + std::strerror(first_error) + std::string(kSavedDespite),
             saved_document);
    return status;
  }
  Complain(kWriteError, std::strerror(first_error));
  return kExitFailure;
}

}  // namespace kestrum::cli
