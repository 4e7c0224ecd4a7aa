/*
 * Follows a temporary file from creation to its end, by publishing, discarding or removal on
 * request, and checks the folder's entries at each stage. Create gives a file with no entry in the
 * folder, while CreateNamed gives one that can be seen and so has to be cleaned up. Publish puts
 * either kind under the target name.
 */
#include "document/temporary_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/pending_temporary.h"
#include "temp_dir.h"

namespace kestrum {
namespace {

class TemporaryFileTest : public testing::Test {
 protected:
  // Creates the named kind, the one left where unnamed files are refused.
  void CreateNamed() {
    ASSERT_TRUE(temporary.CreateNamed(dir.Path));
    ASSERT_TRUE(temporary.IsNamed());
    const std::vector<std::string> entries = dir.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].starts_with(".kestrum-save-")) << entries[0];
  }

  // Declared first because target is built from it, and members are destroyed in reverse order, so
  // the temporary goes before its folder does.
  TTempDir dir;
  const std::string target = dir.File("doc.adp");
  TemporaryFile temporary;
};

TEST_F(TemporaryFileTest, UnnamedFileHasNoEntryUntilPublished) {
  ASSERT_TRUE(temporary.Create(dir.Path));
  EXPECT_FALSE(temporary.IsNamed());
  std::fputs("new", temporary.Stream());
  EXPECT_TRUE(dir.Entries().empty());
  ASSERT_TRUE(temporary.Publish(target));
  // The test never flushes the stream, so Publish has to bring buffered bytes into the file.
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(TemporaryFileTest, NamedFileIsRenamedOverTheTarget) {
  CreateNamed();
  WriteFile(target, "old");
  std::fputs("new", temporary.Stream());
  ASSERT_TRUE(temporary.Publish(target));
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(TemporaryFileTest, DiscardedNamedFileIsRemoved) {
  CreateNamed();
  temporary.Discard();
  EXPECT_TRUE(dir.Entries().empty());
}

// What a signal handler does before the process ends.
TEST_F(TemporaryFileTest, PendingNamedFileIsRemovedOnRequest) {
  CreateNamed();
  RemovePendingTemporary();
  EXPECT_TRUE(dir.Entries().empty());
  // The file is already gone here, and both calls must cope with having nothing left to remove.
  temporary.Discard();
  RemovePendingTemporary();
}

TEST_F(TemporaryFileTest, PublishedFileIsNoLongerPending) {
  CreateNamed();
  ASSERT_TRUE(temporary.Publish(target));
  RemovePendingTemporary();
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(TemporaryFileTest, FailedRenameKeepsTheTargetAndRemovesTheFile) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named);
    TemporaryFile file;
    ASSERT_TRUE(named ? file.CreateNamed(dir.Path) : file.Create(dir.Path));
    // The folder "missing" does not exist, so neither kind can be given this name.
    EXPECT_FALSE(file.Publish(dir.File("missing/doc.adp")));
    // Checked while file is still alive, so the failed Publish has to clean up without help from
    // the destructor.
    EXPECT_TRUE(dir.Entries().empty());
  }
}

}  // namespace
}  // namespace kestrum
