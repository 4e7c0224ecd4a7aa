// What a save keeps on POSIX systems: modes, owners, links followed as the
// kernel would, a temporary without a name, and the name checked in one step.
#include "files/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "files/file_stamp.h"
#include "safe_file_fixture.h"
#include "support/file_bytes.h"

namespace kestrum {
namespace {

using namespace std::string_literals;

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

// Root may write any file: it tries as another user.
TEST_F(SafeFileTest, CreateRefusesAWriteProtectedFile) {
  WriteFile(Target, "old");
  chmod(Target.c_str(), 0444);
  const auto refused = [this] {
    SafeFile file(Target);
    return !file.Create();
  };
  if (geteuid() == 0) {
    ASSERT_EQ(chown(dir_.Path().c_str(), kUserA, kUserA), 0);
    ASSERT_EQ(chown(Target.c_str(), kUserA, kUserA), 0);
    EXPECT_TRUE(Succeeded(InChild([&] { return BecomeUser(kUserA) && refused(); })));
  } else {
    EXPECT_TRUE(refused());
  }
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

// In a sticky folder that everyone may write, a link another user planted
// is followed only where the kernel's protected_symlinks rule would follow
// it: when the saving user or the folder's owner owns it. Root is bound too.
TEST_F(SafeFileTest, LinksInASharedFolderAreFollowedOnlyAsTheKernelWould) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may plant a link owned by another user";
  const std::string shared = dir_.File("shared");
  const std::string private_file = dir_.Write("private.adp", "private");
  ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  const std::string link = shared + "/doc.adp";
  struct Case {
    const char* name;
    uid_t folder_owner;
    uid_t link_owner;
    mode_t folder_mode;
    bool followed;
  };
  const std::vector<Case> cases = {
      {"planted by another user", 0, kUserB, 01777, false},
      {"the saver's own", 0, 0, 01777, true},
      {"the folder owner's", kUserB, kUserB, 01777, true},
      {"in a folder that is not sticky", 0, kUserB, 0777, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(private_file, "private");
    for (const std::string& target : {private_file, dir_.File("dangling.adp")}) {
      std::filesystem::remove(dir_.File("dangling.adp"));
      std::filesystem::remove(link);
      ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
      ASSERT_EQ(lchown(link.c_str(), c.link_owner, c.link_owner), 0);
      ASSERT_EQ(chown(shared.c_str(), c.folder_owner, c.folder_owner), 0);
      ASSERT_EQ(chmod(shared.c_str(), c.folder_mode), 0);
      SafeFile file(link);
      const bool saved = file.Create() && file.Commit("new");
      EXPECT_EQ(saved, c.followed) << target;
      EXPECT_TRUE(std::filesystem::is_symlink(link));
      EXPECT_EQ(ReadFile(target), c.followed ? "new" : (target == private_file ? "private" : ""));
    }
  }
}

TEST_F(SafeFileTest, NeverOverwritingRefusesATakenName) {
  std::filesystem::create_symlink("missing.adp", dir_.File("dangling.adp"));
  WriteFile(Target, "old");
  for (const std::string& path : {Target, dir_.File("dangling.adp")}) {
    SCOPED_TRACE(path);
    SafeFile file(path, Overwrite::kNever);
    EXPECT_FALSE(file.Create());
    EXPECT_TRUE(file.NameTaken());
  }
  EXPECT_EQ(ReadFile(Target), "old");
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"dangling.adp", "doc.adp"}));
}

// A name taken while the bytes were written, by a file or by a link planted
// to redirect the save, keeps what it names; of two saves to one new name,
// one wins and the other is told.
TEST_F(SafeFileTest, NeverOverwritingChecksTheNameWhenTheFileIsNamed) {
  const std::string elsewhere = dir_.Write("elsewhere.adp", "elsewhere");
  for (const bool planted_link : {false, true}) {
    SCOPED_TRACE(planted_link);
    std::filesystem::remove(Target);
    SafeFile first(Target, Overwrite::kNever);
    SafeFile second(Target, Overwrite::kNever);
    ASSERT_TRUE(first.Create());
    ASSERT_TRUE(second.Create());
    if (planted_link) {
      std::filesystem::create_symlink(elsewhere, Target);
    } else {
      ASSERT_TRUE(second.Commit("second"));
    }
    EXPECT_FALSE(first.Commit("first"));
    EXPECT_TRUE(first.NameTaken());
    EXPECT_EQ(ReadFile(elsewhere), "elsewhere");
    EXPECT_EQ(ReadFile(Target), planted_link ? "elsewhere" : "second");
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"doc.adp", "elsewhere.adp"}));
  }
}

// The stamp of what was saved, either way a save goes, is what the file
// shows until someone changes it.
TEST_F(SafeFileTest, SavedStampIsTheSavedFiles) {
  WriteFile(Target, "old");
  for (const bool in_place : {false, true}) {
    SCOPED_TRACE(in_place);
    if (in_place) {
      ASSERT_EQ(link(Target.c_str(), dir_.File("other").c_str()), 0);
    }
    SafeFile file(Target);
    ASSERT_TRUE(file.Create());
    EXPECT_FALSE(file.SavedStamp());
    ASSERT_TRUE(file.Commit("new bytes"));
    ASSERT_TRUE(file.SavedStamp());
    EXPECT_EQ(file.SavedStamp(), StampOf(Target));
    EXPECT_EQ(file.SavedStamp()->size, 9u);
  }
}

// A replacement is private while it is written; the old mode comes before
// any byte does.
TEST_F(SafeFileTest, ReplacementOfAPrivateFileIsNeverReadable) {
  const Umask umask(0);
  WriteFile(Target, "old");
  chmod(Target.c_str(), 0600);
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  mode_t seen = 0;
  ASSERT_TRUE(file.Commit("new", [&seen](std::FILE* stream, std::string_view bytes) {
    struct stat info {};
    fstat(fileno(stream), &info);
    seen = info.st_mode & 0777;
    return WriteAllBytes(stream, bytes);
  }));
  EXPECT_EQ(seen, 0600u);
  EXPECT_EQ(ModeOf(Target), 0600u);
}

}  // namespace
}  // namespace kestrum
