// Output that cannot be written makes kestrum-cli fail, whatever it prints.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "expected_output.h"
#include "posix/cli_child.h"
#include "support/temp_dir.h"

namespace kestrum::cli_test {
namespace {

void OutputToFullDevice() { dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); }

// A pipe nobody reads, under an ignored SIGPIPE as some shells and daemons set it.
void OutputToClosedPipe() {
  int ends[2];
  if (pipe(ends) != 0) _exit(127);
  close(ends[0]);
  dup2(ends[1], STDOUT_FILENO);
  std::signal(SIGPIPE, SIG_IGN);
}

class WriteErrorTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunCli({"new", "-o", doc_, dir_.Write("text.txt", Example)}).status, 0);
  }

  // Every command that prints, with standard input where it reads it.
  std::vector<std::pair<std::vector<std::string>, std::string_view>> Printing() const {
    return {
        {{"fit"}, Example},
        {{"fit", "--output", "table"}, Example},
        {{"fit", "--output", "json"}, Example},
        {{"fit", "--all", doc_}, {}},
        {{"fit", "--subfile", "0", doc_}, {}},
        {{"list", doc_}, {}},
        {{"cat", doc_, "0"}, {}},
        {{"--help"}, {}},
        {{"fit", "--help"}, {}},
        {{"new", "--help"}, {}},
        {{"--version"}, {}},
    };
  }

  TempDir dir_;
  const std::string doc_ = dir_.File("doc.adp");
};

TEST_F(WriteErrorTest, FullDeviceIsAWriteError) {
  for (const auto& [args, input] : Printing()) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun run = RunCli(args, input, OutputToFullDevice);
    EXPECT_EQ(run.err, "kestrum-cli: write error: No space left on device\n");
    EXPECT_EQ(run.status, 2);
  }
}

TEST_F(WriteErrorTest, ClosedPipeUnderAnIgnoredSigpipeIsAWriteError) {
  for (const auto& [args, input] : Printing()) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun run = RunCli(args, input, OutputToClosedPipe);
    EXPECT_EQ(run.err, "kestrum-cli: write error: Broken pipe\n");
    EXPECT_EQ(run.status, 2);
  }
}

// As for any tool in a pipeline whose reader has gone.
TEST_F(WriteErrorTest, ClosedPipeEndsTheProgramBySigpipe) {
  const CliRun run = RunCli({"list", doc_}, {}, [] {
    OutputToClosedPipe();
    std::signal(SIGPIPE, SIG_DFL);
  });
  EXPECT_EQ(run.status, -SIGPIPE);
}

// A run that prints nothing has no write to fail: its own status stands.
TEST_F(WriteErrorTest, NothingPrintedIsNoWriteError) {
  const CliRun run = RunCli({"fit"}, "5\n", OutputToFullDevice);
  EXPECT_EQ(run.err, MoreData);
  EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace kestrum::cli_test
