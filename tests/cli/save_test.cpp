// kestrum-cli new under a file-size limit, signals and links: the old
// document stays whole and no temporary is left beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cli_runner.h"
#include "expected_output.h"

namespace kestrum::cli_test {
namespace {

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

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
  TTempDir dir;
  const std::string doc = dir.Write("doc.adp", "old document");
};

// The limit binds root too.
TEST_F(SaveTest, FileSizeLimitFailsTheSave) {
  const std::string text = dir.Write("text.txt", std::string(8192, '7') + "\n");
  const TRun run = RunCli({"new", "-o", doc, "--force", text}, {}, [] {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit small{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &small);
  });
  EXPECT_EQ(run.Err, "Can't save to file: " + doc + "\n");
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(ReadFile(doc), "old document");
  EXPECT_EQ(Entries(dir.Path), (std::vector<std::string>{"doc.adp", "text.txt"}));
}

// Each signal arrives while the temporary is open; the program ends by it.
TEST_F(SaveTest, SignalDuringASaveLeavesTheOldDocument) {
  std::string lines;
  for (int i = 0; i < (1 << 21); ++i) lines += "1234567\n";
  const std::string text = dir.Write("text.txt", lines);
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) {
    SCOPED_TRACE(strsignal(signal_number));
    const pid_t child = StartCli({"new", "-o", doc, "--force", text});
    bool caught = false;
    int status = 0;
    while (!caught && waitpid(child, &status, WNOHANG) == 0) {
      caught = HasFileOpenIn(child, dir.Path, text);
      if (!caught) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(caught) << "the save ended before it could be interrupted";
    kill(child, signal_number);
    EXPECT_EQ(WaitForCli(child), -signal_number);
    EXPECT_EQ(ReadFile(doc), "old document");
    EXPECT_EQ(Entries(dir.Path), (std::vector<std::string>{"doc.adp", "text.txt"}));
  }
}

TEST_F(SaveTest, DanglingLinkIsSavedThrough) {
  const std::string link = dir.File("link.adp");
  std::filesystem::create_symlink("made.adp", link);
  const TRun run = RunCli({"new", "-o", link, "--force"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(dir.File("made.adp")).size(), 149u);
}

}  // namespace
}  // namespace kestrum::cli_test
