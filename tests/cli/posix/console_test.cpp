// Closing standard output after a run, in a child process whose standard
// output is closed behind the stream's back, so that the close fails.
#include "cli/console.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace kestrum::cli {
namespace {

struct Closed {
  int status;
  std::string err;
};

Closed CloseAfter(bool saved, bool printed) {
  std::FILE* err = std::tmpfile();
  const pid_t child = fork();
  if (child == 0) {
    dup2(fileno(err), STDERR_FILENO);
    if (printed) Print("output");
    close(STDOUT_FILENO);
    if (saved) NoteSavedDocument("doc\n.adp");
    _exit(CloseStandardOutput(0));
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::string text(4096, '\0');
  std::rewind(err);
  text.resize(std::fread(text.data(), 1, text.size(), err));
  std::fclose(err);
  return {WEXITSTATUS(status), text};
}

// The document is there: a script must not take the run for a failed save.
TEST(CloseStandardOutput, FailureAfterASaveSaysTheDocumentWasSaved) {
  const Closed closed = CloseAfter(true, false);
  EXPECT_EQ(
      closed.err,
      "kestrum-cli: write error: Bad file descriptor; the document was saved: doc\\x0A.adp\n");
  EXPECT_EQ(closed.status, 0);
}

TEST(CloseStandardOutput, FailureOfARunThatPrintedFailsIt) {
  const Closed closed = CloseAfter(false, true);
  EXPECT_EQ(closed.err, "kestrum-cli: write error: Bad file descriptor\n");
  EXPECT_EQ(closed.status, 2);
}

}  // namespace
}  // namespace kestrum::cli
