// kestrum-cli new under a file-size limit, signals and links: the old
// document stays whole and no temporary is left beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>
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
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) {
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

}  // namespace
}  // namespace kestrum::cli_test
