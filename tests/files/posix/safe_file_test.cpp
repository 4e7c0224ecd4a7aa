// What a save keeps on POSIX systems: modes, owners and symbolic links, and
// a temporary without a name.
#include "files/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "safe_file_fixture.h"
#include "support/file_bytes.h"

namespace kestrum {
namespace {

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

// Sets the umask for one test.
class Umask {
 public:
  explicit Umask(mode_t mask) : Old(umask(mask)) {}
  ~Umask() { umask(Old); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t Old;
};

// The temporary has no name until it is complete, so nothing a killed
// process could leave behind is in the folder.
TEST_F(SafeFileTest, TargetIsUntouchedUntilCommit) {
  WriteFile(Target, "old");
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  EXPECT_EQ(ReadFile(Target), "old");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
  EXPECT_TRUE(file.Commit("new"));
}

TEST_F(SafeFileTest, CreateRefusesAWriteProtectedFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  WriteFile(Target, "old");
  chmod(Target.c_str(), 0444);
  SafeFile file(Target);
  EXPECT_FALSE(file.Create());
  EXPECT_EQ(ReadFile(Target), "old");
}

TEST_F(SafeFileTest, NewFileGetsTheModeOfAnyCreatedFile) {
  for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
    const Umask umask(mask);
    std::filesystem::remove(Target);
    SafeFile file(Target);
    ASSERT_TRUE(file.Create());
    ASSERT_TRUE(file.Commit("x"));
    EXPECT_EQ(ModeOf(Target), 0666 & ~mask);
  }
}

TEST_F(SafeFileTest, ReplacedFileKeepsItsMode) {
  const Umask umask(022);
  WriteFile(Target, "old");
  chmod(Target.c_str(), 0604);
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  ASSERT_TRUE(file.Commit("new"));
  EXPECT_EQ(ModeOf(Target), 0604u);
}

TEST_F(SafeFileTest, SavingThroughALinkKeepsTheLink) {
  const std::string link = dir_.File("link.adp");
  WriteFile(Target, "old");
  std::filesystem::create_symlink(Target, link);
  SafeFile file(link);
  ASSERT_TRUE(file.Create());
  ASSERT_TRUE(file.Commit("new"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(Target), "new");
}

// A link to a file not there yet, given as the link's folder sees it or as
// an absolute path, makes that file and stays a link.
TEST_F(SafeFileTest, SavingThroughADanglingLinkCreatesTheFileItNames) {
  const std::string link = dir_.File("link.adp");
  for (const std::string& named : {std::string("doc.adp"), Target}) {
    SCOPED_TRACE(named);
    std::filesystem::remove(Target);
    std::filesystem::remove(link);
    std::filesystem::create_symlink(named, link);
    SafeFile file(link);
    ASSERT_TRUE(file.Create());
    ASSERT_TRUE(file.Commit("new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(Target), "new");
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"doc.adp", "link.adp"}));
  }
}

TEST_F(SafeFileTest, LoopOfLinksIsRefused) {
  std::filesystem::create_symlink("b", dir_.File("a"));
  std::filesystem::create_symlink("a", dir_.File("b"));
  SafeFile file(dir_.File("a"));
  EXPECT_FALSE(file.Create());
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.File("a")));
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"a", "b"}));
}

// Root saving another user's file leaves it theirs.
TEST_F(SafeFileTest, ReplacedFileKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  constexpr uid_t kNobody = 65534;
  WriteFile(Target, "old");
  ASSERT_EQ(chown(Target.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chmod(Target.c_str(), 0640), 0);
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  ASSERT_TRUE(file.Commit("new"));
  struct stat info {};
  ASSERT_EQ(stat(Target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace kestrum
