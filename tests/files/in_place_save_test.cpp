// Saves that a new file renamed over the old one could not make without
// losing something: the old file is written in place, its old bytes kept in
// a copy until the new ones are on the disk.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "files/safe_file.h"
#include "support/failing_write.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

struct stat StatOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info;
}

std::vector<std::string> EntriesOf(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The copy of the old bytes in the folder while the new ones are written.
std::optional<std::string> CopyIn(const std::string& folder) {
  for (const std::string& name : EntriesOf(folder)) {
    if (name.starts_with("doc.adp.kestrum-backup-")) return ReadFile(folder + "/" + name);
  }
  return std::nullopt;
}

bool Save(const std::string& path, std::string_view bytes, const WriteStep& write = WriteAllBytes) {
  SafeFile file(path);
  return file.Create() && file.Commit(bytes, write);
}

class InPlaceSaveTest : public testing::Test {
 protected:
  void SkipUnlessRoot() {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to act as other users or mount";
  }
  // A write step that notes where the copy of the old bytes is meanwhile.
  WriteStep Watching(const std::string& folder) {
    return [this, folder](std::FILE* file, std::string_view bytes) {
      copy_seen_ = CopyIn(folder);
      return WriteAllBytes(file, bytes);
    };
  }

  TempDir dir_;
  const std::string target_ = dir_.Write("doc.adp", "old bytes");
  const ino_t inode_ = StatOf(target_).st_ino;
  std::optional<std::string> copy_seen_;
};

TEST_F(InPlaceSaveTest, HardLinksStayOneFile) {
  const std::string other = dir_.File("other.adp");
  ASSERT_EQ(link(target_.c_str(), other.c_str()), 0);
  ASSERT_TRUE(Save(target_, "new", Watching(dir_.Path())));
  EXPECT_EQ(copy_seen_, "old bytes");
  EXPECT_EQ(ReadFile(other), "new");
  EXPECT_EQ(StatOf(target_).st_ino, inode_);
  EXPECT_EQ(StatOf(target_).st_nlink, 2u);
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"doc.adp", "other.adp"}));
}

TEST_F(InPlaceSaveTest, FailedWritePutsTheOldBytesBack) {
  ASSERT_EQ(link(target_.c_str(), dir_.File("other.adp").c_str()), 0);
  SafeFile file(target_);
  ASSERT_TRUE(file.Create());
  EXPECT_FALSE(file.Commit(std::string(100000, 'n'), FailHalfway));
  EXPECT_EQ(ReadFile(target_), "old bytes");
  EXPECT_EQ(file.KeptCopy(), "");
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"doc.adp", "other.adp"}));
}

// A user saving another user's writable file: replacing it would make it the
// saver's.
TEST_F(InPlaceSaveTest, AnotherUsersFileKeepsItsOwner) {
  SkipUnlessRoot();
  ASSERT_EQ(chown(dir_.Path().c_str(), kUserA, kUserA), 0);
  ASSERT_EQ(chown(target_.c_str(), kUserB, kUserB), 0);
  ASSERT_EQ(chmod(target_.c_str(), 0666), 0);
  EXPECT_TRUE(Succeeded(InChild([this] {
    return BecomeUser(kUserA) && Save(target_, "new", Watching(dir_.Path())) && copy_seen_;
  })));
  EXPECT_EQ(ReadFile(target_), "new");
  EXPECT_EQ(StatOf(target_).st_uid, kUserB);
  EXPECT_EQ(StatOf(target_).st_gid, kUserB);
  EXPECT_EQ(StatOf(target_).st_ino, inode_);
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

// No copy fits beside the file: it goes to the user's cache folder.
TEST_F(InPlaceSaveTest, ReadOnlyFolderKeepsTheCopyInTheCache) {
  SkipUnlessRoot();
  const std::string folder = dir_.File("read-only");
  const std::string cache = dir_.File("cache");
  const std::string doc = folder + "/doc.adp";
  ASSERT_EQ(chmod(dir_.Path().c_str(), 0755), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(mkdir(cache.c_str(), 0700), 0);
  WriteFile(doc, "old bytes");
  const ino_t inode = StatOf(doc).st_ino;
  for (const std::string& path : {folder, cache, doc}) {
    ASSERT_EQ(chown(path.c_str(), kUserA, kUserA), 0);
  }
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  EXPECT_TRUE(Succeeded(InChild([&] {
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    return BecomeUser(kUserA) && Save(doc, "new", Watching(cache + "/kestrum")) && copy_seen_;
  })));
  EXPECT_EQ(ReadFile(doc), "new");
  EXPECT_EQ(StatOf(doc).st_ino, inode);
  EXPECT_EQ(EntriesOf(folder), std::vector<std::string>{"doc.adp"});
  EXPECT_TRUE(EntriesOf(cache + "/kestrum").empty());
  EXPECT_EQ(StatOf(cache + "/kestrum").st_mode & 0777, 0700u);
}

// A rename onto a mount point fails: the file bound there is written.
TEST_F(InPlaceSaveTest, FileMountedOnItsNameIsWrittenInPlace) {
  SkipUnlessRoot();
  if (!Succeeded(InChild(PrivateMounts))) GTEST_SKIP() << "no mount namespace here";
  const std::string source = dir_.Write("source.adp", "old source");
  EXPECT_TRUE(Succeeded(InChild([&] {
    return PrivateMounts() &&
           mount(source.c_str(), target_.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           Save(target_, "new") && ReadFile(target_) == "new";
  })));
  EXPECT_EQ(ReadFile(source), "new");
  EXPECT_EQ(ReadFile(target_), "old bytes");
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"doc.adp", "source.adp"}));
}

// The new bytes fit where the old ones are, not beside them.
TEST_F(InPlaceSaveTest, DiskWithoutRoomForASecondCopyIsWrittenInPlace) {
  SkipUnlessRoot();
  if (!Succeeded(InChild(PrivateMounts))) GTEST_SKIP() << "no mount namespace here";
  const std::string small = dir_.File("small");
  const std::string cache = dir_.File("cache");
  ASSERT_EQ(mkdir(small.c_str(), 0755), 0);
  const std::string old_bytes(150 << 10, 'o');
  const std::string new_bytes(150 << 10, 'n');
  EXPECT_TRUE(Succeeded(InChild([&] {
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const std::string doc = small + "/doc.adp";
    if (!PrivateMounts() || mount("tmpfs", small.c_str(), "tmpfs", 0, "size=256k") != 0) {
      return false;
    }
    WriteFile(doc, old_bytes);
    const ino_t inode = StatOf(doc).st_ino;
    return Save(doc, new_bytes, Watching(cache + "/kestrum")) && copy_seen_ == old_bytes &&
           ReadFile(doc) == new_bytes && StatOf(doc).st_ino == inode &&
           EntriesOf(small) == std::vector<std::string>{"doc.adp"} &&
           EntriesOf(cache + "/kestrum").empty();
  })));
}

}  // namespace
}  // namespace kestrum
