/*
 * Checks the behaviour that temporaries share on Windows and POSIX systems, through an interface
 * that takes paths instead of a folder descriptor. Each test creates a file in the folder, then
 * publishes it over the full target path or discards it, and judges by the entries left. Only the
 * header for RemovePendingTemporary differs by platform.
 */
#include "files/temporary_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef _WIN32
#include "files/windows/pending_temporary.h"
#else
#include "files/posix/pending_temporary.h"
#endif
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

class TemporaryFileTest : public testing::Test {
 protected:
  // Creates the named kind, the one left where unnamed files are refused.
  void CreateNamed() {
    ASSERT_TRUE(temporary_.CreateNamed(dir_.Path()));
    ASSERT_TRUE(temporary_.IsNamed());
    const std::vector<std::string> entries = dir_.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].starts_with(".kestrum-save-")) << entries[0];
  }

  TempDir dir_;
  const std::string target_ = dir_.File("doc.adp");
  TemporaryFile temporary_;
};

TEST_F(TemporaryFileTest, NamedFileIsRenamedOverTheTarget) {
  CreateNamed();
  WriteFile(target_, "old");
  std::fputs("new", temporary_.Stream());
  // No Sync comes first, so Publish itself must see to it that the buffered text reaches the file.
  ASSERT_TRUE(temporary_.Publish(target_));
  EXPECT_EQ(ReadFile(target_), "new");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(TemporaryFileTest, DiscardedNamedFileIsRemoved) {
  CreateNamed();
  temporary_.Discard();
  EXPECT_TRUE(dir_.Entries().empty());
}

TEST_F(TemporaryFileTest, PublishedFileIsNoLongerPending) {
  CreateNamed();
  ASSERT_TRUE(temporary_.Publish(target_));
  // Publishing must have ended the pending state, so this request finds nothing to remove.
  RemovePendingTemporary();
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(TemporaryFileTest, FailedRenameKeepsTheTargetAndRemovesTheFile) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named);
    TemporaryFile file;
    ASSERT_TRUE(named ? file.CreateNamed(dir_.Path()) : file.Create(dir_.Path()));
    EXPECT_FALSE(file.Publish(dir_.File("missing/doc.adp")));
    // Listed while file is still in scope: the failed Publish cleans up without waiting for the
    // destructor.
    EXPECT_TRUE(dir_.Entries().empty());
  }
}

}  // namespace
}  // namespace kestrum
