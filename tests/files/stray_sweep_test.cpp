// A save sweeps the named temporaries that killed saves left in its folder,
// and nothing else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/posix/scoped_fd.h"
#include "files/safe_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

// Every entry that must survive goes into kept; the first stray, 0123abcd, is the one left out. A
// single ordinary save then has to do the sweeping.
TEST(StraySweep, OnlyOwnUnheldTemporariesGo) {
  const TempDir dir;
  const std::string target = dir.Write("doc.adp", "old");
  dir.Write(".kestrum-save-0123abcd", "left by a killed save");
  // A save under way, here or in another process: its lock is held.
  const std::string held = dir.Write(".kestrum-save-89abcdef", "being written");
  // The descriptor stays open to the end of the test, and the lock with it. A flock lock belongs
  // to the open file, so a second open of the same file conflicts even within this process.
  const ScopedFd holder(open(held.c_str(), O_RDONLY));
  ASSERT_EQ(flock(holder.get(), LOCK_EX), 0);
  std::vector<std::string> kept = {".kestrum-save-89abcdef", "doc.adp"};
  dir.Write(".kestrum-save-notes", "named otherwise");
  dir.Write("doc.adp.kestrum-backup-12345678", "the only copy of an old document, maybe");
  std::filesystem::create_symlink("doc.adp", dir.File(".kestrum-save-00000000"));
  std::filesystem::create_directory(dir.File(".kestrum-save-11111111"));
  // The first two names do not have the form of the prefix and eight hex digits; the link and the
  // directory do, but are not regular files.
  kept.insert(kept.end(), {".kestrum-save-notes", "doc.adp.kestrum-backup-12345678",
                           ".kestrum-save-00000000", ".kestrum-save-11111111"});
  // Giving a file to another user takes root's rights, so other runs leave this case out.
  if (geteuid() == 0) {
    const std::string others = dir.Write(".kestrum-save-22222222", "another user's save");
    ASSERT_EQ(chown(others.c_str(), 4343, 4343), 0);
    kept.push_back(".kestrum-save-22222222");
  }
  std::sort(kept.begin(), kept.end());
  SafeFile file(target);
  ASSERT_TRUE(file.Create());
  ASSERT_TRUE(file.Commit("new"));
  EXPECT_EQ(dir.Entries(), kept);
  EXPECT_EQ(ReadFile(target), "new");
}

}  // namespace
}  // namespace kestrum
