// kestrum-cli new under a file-size limit, signals and links: the old
// document stays whole and no temporary is left beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "posix/cli_child.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum::cli_test {
namespace {

// Whether the process has a file open in the folder other than the one
// named: the save's temporary, with or without a name.
bool HasFileOpenIn(pid_t process, const std::string& folder, const std::string& other) {
  std::error_code error;
  for (const auto& fd :
       std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
    const std::string target = std::filesystem::read_symlink(fd.path(), error).string();
    if (target.starts_with(folder + "/") && target != other) return true;
  }
  return false;
}

class SaveTest : public testing::Test {
 protected:
  TempDir dir_;
  const std::string doc_ = dir_.Write("doc.adp", "old document");
};

// The limit binds root too.
TEST_F(SaveTest, FileSizeLimitFailsTheSave) {
  const std::string text = dir_.Write("text.txt", std::string(8192, '7') + "\n");
  const CliRun run = RunCli({"new", "-o", doc_, "--force", text}, {}, [] {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit small{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &small);
  });
  EXPECT_EQ(run.err, "Can't save to file: " + doc_ + "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(ReadFile(doc_), "old document");
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"doc.adp", "text.txt"}));
}

// Each signal arrives while the temporary is open; the program ends by it.
TEST_F(SaveTest, SignalDuringASaveLeavesTheOldDocument) {
  std::string lines;
  for (int i = 0; i < (1 << 21); ++i) lines += "1234567\n";
  const std::string text = dir_.Write("text.txt", lines);
  // SIGQUIT would leave a core file.
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGPIPE, SIGQUIT, SIGUSR1, SIGUSR2,
                                  SIGALRM, SIGVTALRM, SIGPROF, SIGPOLL, SIGXCPU, SIGRTMIN}) {
    SCOPED_TRACE(strsignal(signal_number));
    const pid_t child = StartCli({"new", "-o", doc_, "--force", text});
    bool caught = false;
    int status = 0;
    while (!caught && waitpid(child, &status, WNOHANG) == 0) {
      caught = HasFileOpenIn(child, dir_.Path(), text);
      if (!caught) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(caught) << "the save ended before it could be interrupted";
    kill(child, signal_number);
    EXPECT_EQ(WaitForCli(child), -signal_number);
    EXPECT_EQ(ReadFile(doc_), "old document");
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"doc.adp", "text.txt"}));
  }
}

TEST_F(SaveTest, DanglingLinkIsSavedThrough) {
  const std::string link = dir_.File("link.adp");
  std::filesystem::create_symlink("made.adp", link);
  const CliRun run = RunCli({"new", "-o", link, "--force"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(dir_.File("made.adp")).size(), 149u);
}

// A closed standard descriptor would be the number the next file opened
// gets, the temporary's: a save then works, and reading or writing the
// closed stream still fails as it did.
TEST_F(SaveTest, ClosedStandardDescriptorsAreNotTakenBySaves) {
  const std::string text = dir_.Write("text.txt", "0\n10\n19\n27\n34\n");
  const std::string expected = dir_.File("expected.adp");
  ASSERT_EQ(RunCli({"new", "-o", expected, text}).status, 0);
  for (const int closed : {0, 1, 2}) {
    SCOPED_TRACE(closed);
    const CliRun run =
        RunCli({"new", "-o", doc_, "--force", text}, {}, [closed] { close(closed); });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadFile(doc_), ReadFile(expected));
  }
  std::filesystem::remove(expected);
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"doc.adp", "text.txt"}));
  const CliRun fit = RunCli({"fit", text}, {}, [] { close(1); });
  EXPECT_EQ(fit.err, "kestrum-cli: write error: Bad file descriptor\n");
  EXPECT_EQ(fit.status, 2);
  const CliRun from_input = RunCli({"fit", "-"}, "0\n10\n19\n", [] { close(0); });
  EXPECT_EQ(from_input.err, "Can't open file: -\n");
  EXPECT_EQ(from_input.status, 2);
}

// Without --force, a document that appears while the texts are read is not
// replaced; the text is read from a FIFO that the test holds open meanwhile.
TEST_F(SaveTest, DocumentThatAppearsDuringTheReadIsKept) {
  const std::string made = dir_.File("made.adp");
  const std::string fifo = dir_.File("text.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const pid_t child = StartCli({"new", "-o", made, fifo});
  {
    std::FILE* writer = std::fopen(fifo.c_str(), "w");
    ASSERT_NE(writer, nullptr);
    std::fputs("0\n10\n", writer);
    std::fflush(writer);
    WriteFile(made, "someone else's");
    std::fputs("19\n", writer);
    std::fclose(writer);
  }
  EXPECT_EQ(WaitForCli(child), 2);
  EXPECT_EQ(ReadFile(made), "someone else's");
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"doc.adp", "made.adp", "text.fifo"}));
}

// A file name cannot reach the terminal with its control characters.
TEST_F(SaveTest, ControlCharactersInNamesAreEscaped) {
  const std::string name = dir_.File("a\x1B[2J\nb.adp");
  const std::string shown = dir_.File("a\\x1B[2J\\x0Ab.adp");
  ASSERT_EQ(RunCli({"new", "-o", name}).status, 0);
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"list", name + "x"}, "Can't open file: " + shown + "x"},
      {{"cat", name, "5"}, "No subfile 5 in " + shown + " (subfiles 0 to 0)"},
      {{"new", "-o", name}, "File exists: " + shown},
      {{"new", "-o", dir_.File("missing\x07/doc.adp")},
       "Can't save to file: " + dir_.File("missing\\x07/doc.adp")},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.err, message + "\n");
    EXPECT_EQ(run.status, 2);
  }
}

// The text is stored up to its first NUL, as before, but not without a word.
TEST_F(SaveTest, Utf16TextIsWarnedOf) {
  using namespace std::string_literals;
  const std::string text = dir_.Write("utf16.txt",
                                      "\xFF\xFE"
                                      "0\0\n\0"
                                      "1\0\n\0"s);
  const CliRun run = RunCli({"new", "-o", doc_, "--force", text});
  EXPECT_EQ(run.err,
            "warning: the data text is UTF-16 (it starts with a byte-order mark), read as 8-bit "
            "text up to its first NUL byte: " +
                text + "\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(ReadFile(doc_).size(), 128u + 12u + 4u);
}

}  // namespace
}  // namespace kestrum::cli_test
