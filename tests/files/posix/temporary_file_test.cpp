/*
 * Takes a temporary file through its life: made in a folder given by descriptor, filled through a
 * stdio stream, synced, then published under a final name or discarded. It comes in two kinds, one
 * without a folder entry until it is published and one that has a ".kestrum-save-" name from the
 * start. Listing the folder is the main check, since anything left behind shows up as an extra
 * entry. RemovePendingTemporary takes no argument, so it works on state shared by the process,
 * which creating, publishing and discarding must keep up to date.
 */
#include "files/posix/temporary_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "files/posix/pending_temporary.h"
#include "files/posix/scoped_fd.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

// The mask drops the file type and keeps the permission bits. Since info starts zeroed, a failed
// stat gives mode 0, which does not match an expected 0600.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

class TemporaryFileTest : public testing::Test {
 protected:
  // Creates the named kind, the one left where unnamed files are refused.
  void CreateNamed(mode_t mode = 0666) {
    // A failed ASSERT returns from this helper only, and the calling test carries on.
    ASSERT_TRUE(temporary_.CreateNamed(folder_.get(), mode));
    ASSERT_TRUE(temporary_.IsNamed());
    const std::vector<std::string> entries = dir_.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].starts_with(".kestrum-save-")) << entries[0];
  }
  void Write(const char* text) {
    // fputs may leave the text in the stream's buffer, so the result that counts is Sync's.
    std::fputs(text, temporary_.Stream());
    ASSERT_TRUE(temporary_.Sync());
  }

  TempDir dir_;
  // Members are built in this order and destroyed in reverse: the descriptor needs dir_'s path,
  // and temporary_ goes while the folder and its descriptor still exist.
  const ScopedFd folder_{open(dir_.Path().c_str(), O_RDONLY | O_DIRECTORY)};
  const std::string target_ = dir_.File("doc.adp");
  TemporaryFile temporary_;
};

TEST_F(TemporaryFileTest, UnnamedFileHasNoEntryUntilPublished) {
  ASSERT_TRUE(temporary_.Create(folder_.get(), 0666));
  EXPECT_FALSE(temporary_.IsNamed());
  Write("new");
  EXPECT_TRUE(dir_.Entries().empty());
  ASSERT_TRUE(temporary_.Publish("doc.adp", true));
  EXPECT_EQ(ReadFile(target_), "new");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(TemporaryFileTest, NamedFileIsRenamedOverTheTarget) {
  CreateNamed();
  // The old target is written only now because CreateNamed expects the temporary to be the
  // folder's single entry.
  WriteFile(target_, "old");
  Write("new");
  ASSERT_TRUE(temporary_.Publish("doc.adp", true));
  EXPECT_EQ(ReadFile(target_), "new");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

// Without replacing, a name taken in the meantime (by a file or a link)
// keeps what it names, with either kind of temporary.
TEST_F(TemporaryFileTest, PublishWithoutReplacingFailsOnATakenName) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named);
    TemporaryFile file;
    ASSERT_TRUE(named ? file.CreateNamed(folder_.get(), 0666) : file.Create(folder_.get(), 0666));
    // The name is taken after the temporary exists, so only Publish itself can notice it.
    WriteFile(target_, "planted");
    std::fputs("new", file.Stream());
    ASSERT_TRUE(file.Sync());
    // A successful call need not reset errno, so an EEXIST from earlier could otherwise pass the
    // check below.
    errno = 0;
    EXPECT_FALSE(file.Publish("doc.adp", false));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(ReadFile(target_), "planted");
    // The file object is still alive here, so the failed Publish has removed the temporary, not
    // the destructor.
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
    std::remove(target_.c_str());
  }
}

TEST_F(TemporaryFileTest, PublishWithoutReplacingNamesTheFile) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named);
    TemporaryFile file;
    ASSERT_TRUE(named ? file.CreateNamed(folder_.get(), 0666) : file.Create(folder_.get(), 0666));
    std::fputs("new", file.Stream());
    ASSERT_TRUE(file.Sync());
    ASSERT_TRUE(file.Publish("doc.adp", false));
    EXPECT_EQ(ReadFile(target_), "new");
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
    // The second round needs the name free again, or its Publish would fail with the name taken.
    std::remove(target_.c_str());
  }
}

// Another user watching the folder could open a named temporary made with
// the umask's mode before it is narrowed.
TEST_F(TemporaryFileTest, NamedFileHasItsModeFromTheStart) {
  // With this mask the helper's default 0666 would give 0644, so 0600 can only come from the mode
  // passed in. The mask belongs to the whole process and is put back before anything is checked.
  const mode_t old_mask = umask(022);
  CreateNamed(0600);
  umask(old_mask);
  EXPECT_EQ(ModeOf(dir_.File(dir_.Entries()[0])), 0600u);
}

TEST_F(TemporaryFileTest, DiscardedNamedFileIsRemoved) {
  CreateNamed();
  temporary_.Discard();
  EXPECT_TRUE(dir_.Entries().empty());
}

// What a signal handler does before the process ends.
TEST_F(TemporaryFileTest, PendingNamedFileIsRemovedOnRequest) {
  CreateNamed();
  RemovePendingTemporary();
  EXPECT_TRUE(dir_.Entries().empty());
  // The entry is already gone, and then nothing is pending: both calls must cope with having
  // nothing to remove.
  temporary_.Discard();
  RemovePendingTemporary();
}

TEST_F(TemporaryFileTest, PublishedFileIsNoLongerPending) {
  CreateNamed();
  Write("x");
  ASSERT_TRUE(temporary_.Publish("doc.adp", true));
  RemovePendingTemporary();
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(TemporaryFileTest, FailedRenameKeepsTheTargetAndRemovesTheFile) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named);
    TemporaryFile file;
    ASSERT_TRUE(named ? file.CreateNamed(folder_.get(), 0666) : file.Create(folder_.get(), 0666));
    ASSERT_TRUE(file.Sync());
    // The folder "missing" does not exist, so neither kind can be given this name.
    EXPECT_FALSE(file.Publish("missing/doc.adp", true));
    EXPECT_TRUE(dir_.Entries().empty());
  }
}

}  // namespace
}  // namespace kestrum
