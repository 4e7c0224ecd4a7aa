// What kestrum-cli reads from pipes and devices, and how much of a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "expected_output.h"
#include "posix/cli_child.h"
#include "support/adp_bytes.h"
#include "support/file_bytes.h"
#include "support/memory_limit.h"
#include "support/temp_dir.h"

namespace kestrum::cli_test {
namespace {

// A count, the filler, and one record's integers, with no text yet.
std::string Start(int32_t count, int32_t first_length) {
  return AdpHeader(count) + Le32(0) + Le32(0) + Le32(first_length);
}

std::string Repeated(std::string_view unit, int times) {
  std::string bytes;
  for (int i = 0; i < times; ++i) bytes += unit;
  return bytes;
}

void InputFromZeros() { dup2(open("/dev/zero", O_RDONLY), STDIN_FILENO); }

// Standard input as a pipe holding the bytes, which fit in its buffer.
ChildSetup InputFromPipe(std::string bytes) {
  return [bytes] {
    int ends[2];
    if (pipe(ends) != 0 || write(ends[1], bytes.data(), bytes.size()) != ssize_t(bytes.size())) {
      _exit(127);
    }
    close(ends[1]);
    dup2(ends[0], STDIN_FILENO);
  };
}

// Standard input as a pipe that never ends: the bytes, then the unit again and again.
ChildSetup InputFromEndlessPipe(std::string bytes, std::string unit) {
  return [bytes, unit] {
    int ends[2];
    if (pipe(ends) != 0) _exit(127);
    if (fork() == 0) {
      close(ends[0]);
      std::signal(SIGPIPE, SIG_DFL);
      if (write(ends[1], bytes.data(), bytes.size()) < 0) _exit(0);
      while (write(ends[1], unit.data(), unit.size()) > 0) {
      }
      _exit(0);
    }
    close(ends[1]);
    dup2(ends[0], STDIN_FILENO);
  };
}

constexpr int32_t kDocumentLimit = 256 << 20;
constexpr off_t kDataTextLimit = 64 << 20;

// Far less than the large files below.
void LimitMemory() {
  const rlimit capped{256 << 20, 256 << 20};
  setrlimit(RLIMIT_AS, &capped);
}

TEST(InputLimits, ZerosEndTheDataTextAtOnce) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"fit"}, {"fit", "-"}, {"fit", "/dev/zero"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun run = RunCli(args, {}, InputFromZeros);
    const std::string input = args.size() == 1 ? "-" : args[1];
    EXPECT_EQ(run.err, "warning: the data text ends at its first NUL byte: " + input + "\n" +
                           std::string(MoreData));
    EXPECT_EQ(run.status, 1);
  }
}

TEST(InputLimits, DataTextFromAPipeEndsAtItsFirstNul) {
  const std::string text = std::string(Example) + '\0' + "40\n50\n";
  EXPECT_EQ(RunCli({"fit", "-"}, {}, InputFromPipe(text)).out, ExampleFrictionedCode);
}

TEST(InputLimits, PipesServeAsDataTextAndDocument) {
  const TempDir dir;
  const std::string doc = dir.File("doc.adp");
  ASSERT_EQ(RunCli({"new", "-o", doc, dir.Write("text.txt", Example)}).status, 0);
  const std::string list = RunCli({"list", doc}).out;
  const std::string all = RunCli({"fit", "--all", doc}).out;
  const std::vector<std::tuple<std::vector<std::string>, std::string, std::string>> cases = {
      {{"fit", "-"}, std::string(Example), std::string(ExampleFrictionedCode)},
      {{"fit", "/dev/stdin"}, std::string(Example), std::string(ExampleFrictionedCode)},
      {{"fit", "/dev/fd/0"}, std::string(Example), std::string(ExampleFrictionedCode)},
      {{"list", "-"}, ReadFile(doc), list},
      {{"list", "/dev/stdin"}, ReadFile(doc), list},
      {{"fit", "--all", "/dev/fd/0"}, ReadFile(doc), all},
      {{"cat", "/dev/stdin", "0"}, ReadFile(doc), "0\r\n10\r\n19\r\n27\r\n34\r\n"},
  };
  for (const auto& [args, input, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun run = RunCli(args, {}, InputFromPipe(input));
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(InputLimits, EndlessPipeIsRefusedPastTheLimit) {
  const std::vector<std::pair<std::vector<std::string>, ChildSetup>> cases = {
      {{"fit", "-"}, InputFromEndlessPipe("", Repeated("1\n", 4096))},
      {{"list", "-"}, InputFromEndlessPipe(Start(1, 1000000), Repeated("x", 8192))},
  };
  for (const auto& [args, setup] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun run = RunCli(args, {}, setup);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Input longer than 64 MiB: -\n");
    EXPECT_EQ(run.status, 2);
  }
}

// Refused from its start, without reading the 256 MiB behind it.
TEST(InputLimits, BadStartInFrontOfALargeDocumentIsRefusedAtOnce) {
  if (!kCanLimitMemory) GTEST_SKIP() << "the sanitizers need their address space";
  const TempDir dir;
  const std::string path = dir.Write("big.adp", Start(0x7FFFFFFF, 1));
  ASSERT_EQ(truncate(path.c_str(), kDocumentLimit), 0);
  const CliRun run = RunCli({"list", path}, {}, LimitMemory);
  EXPECT_EQ(run.err, "Can't open file: " + path + "\n");
  EXPECT_EQ(run.status, 2);
}

TEST(InputLimits, DocumentTooBigForMemoryIsRefused) {
  if (!kCanLimitMemory) GTEST_SKIP() << "the sanitizers need their address space";
  const TempDir dir;
  const std::string path = dir.Write("huge.adp", Start(1, kDocumentLimit - 140));
  ASSERT_EQ(truncate(path.c_str(), kDocumentLimit), 0);
  const CliRun run = RunCli({"list", path}, {}, LimitMemory);
  EXPECT_EQ(run.err, "Can't open file: " + path + "\n");
  EXPECT_EQ(run.status, 2);
}

// A sparse file takes no room and no time to make, but would take its whole
// apparent size to read: every reader refuses it by its size, at once, under a
// memory limit far below it.
TEST(InputLimits, FilesPastTheLimitsAreRefusedAtOnce) {
  // The sanitizers need their address space: there the sizes show it.
  const ChildSetup limit = kCanLimitMemory ? ChildSetup(LimitMemory) : ChildSetup();
  const TempDir dir;
  const std::string doc = dir.Write("doc.adp", "old document");
  const std::string text = dir.Write("text.txt", "0\n10\n19\n");
  ASSERT_EQ(truncate(text.c_str(), kDataTextLimit + 1), 0);
  const std::string big = dir.Write("big.adp", Start(1, 4) + "0\n1\0");
  ASSERT_EQ(truncate(big.c_str(), off_t{3} << 30), 0);
  const std::string at_limit = dir.Write("at_limit.txt", "0\n10\n19\n27\n34\n");
  ASSERT_EQ(truncate(at_limit.c_str(), kDataTextLimit), 0);
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"fit", text}, "Input longer than 64 MiB: " + text},
      {{"new", "-o", doc, "--force", text}, "Input longer than 64 MiB: " + text},
      {{"list", big}, "Document larger than 256 MiB: " + big},
      {{"cat", big, "0"}, "Document larger than 256 MiB: " + big},
      {{"fit", "--all", big}, "Document larger than 256 MiB: " + big},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun run = RunCli(args, {}, limit);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, message + "\n");
    EXPECT_EQ(run.status, 2);
  }
  EXPECT_EQ(ReadFile(doc), "old document");
  // At the limit a text is read (up to its first NUL, here at once).
  EXPECT_EQ(RunCli({"fit", at_limit}, {}, limit).out, ExampleFrictionedCode);
}

// Texts within their limit that make a document past its limit: refused
// before anything is written, so no document that cannot be read back is made.
TEST(InputLimits, DocumentPastTheLimitIsNotWritten) {
  const TempDir dir;
  const std::string doc = dir.Write("doc.adp", "old document");
  // Line breaks only: each byte is stored as two, CR LF.
  const std::string text = dir.Write("text.txt", std::string(kDataTextLimit - 1, '\n'));
  const CliRun run = RunCli({"new", "-o", doc, "--force", text, text});
  EXPECT_EQ(run.err, "Document larger than 256 MiB: " + doc + "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(ReadFile(doc), "old document");
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"doc.adp", "text.txt"}));
}

}  // namespace
}  // namespace kestrum::cli_test
