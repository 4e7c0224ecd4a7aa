/*
 * Covers the Windows temporary file directly: created in a folder, written through its stream,
 * synced and published with a flag that says whether an existing target may be replaced. Two
 * helpers work beside it, one removing this process's pending temporary on request and one
 * sweeping strays from a folder. They must tell a temporary in use, a published file and a stray
 * apart.
 */
#include "files/windows/temporary_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/windows/pending_temporary.h"
#include "files/windows/stray_sweep.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

class TemporaryFileTest : public testing::Test {
 protected:
  TempDir dir_;
  const std::string folder_ = dir_.Path() + "\\";
  const std::string target_ = dir_.File("doc.adp");
  TemporaryFile temporary_;
};

TEST_F(TemporaryFileTest, PublishWithoutReplacingFailsOnATakenName) {
  WriteFile(target_, "old");
  ASSERT_TRUE(temporary_.Create(folder_));
  std::fputs("new", temporary_.Stream());
  ASSERT_TRUE(temporary_.Sync());
  EXPECT_FALSE(temporary_.Publish(target_, false));
  // The cast gives both sides the same unsigned type, as the error constant is a signed literal.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(ReadFile(target_), "old");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(TemporaryFileTest, PublishWithoutReplacingNamesTheFile) {
  ASSERT_TRUE(temporary_.Create(folder_));
  std::fputs("new", temporary_.Stream());
  ASSERT_TRUE(temporary_.Sync());
  ASSERT_TRUE(temporary_.Publish(target_, false));
  EXPECT_EQ(ReadFile(target_), "new");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

// What the console control handler does before the process ends. The file
// is still open, so its entry goes with the process's handle; it can no
// longer take the target's name.
TEST_F(TemporaryFileTest, PendingFileIsRemovedOnRequest) {
  ASSERT_TRUE(temporary_.Create(folder_));
  ASSERT_EQ(dir_.Entries().size(), 1u);
  RemovePendingTemporary();
  std::fputs("late", temporary_.Stream());
  // Replacing is allowed and the name is free, so the failure comes from the removal request
  // alone. The folder is listed only afterwards, as the entry may last while the file is open.
  EXPECT_FALSE(temporary_.Publish(target_, true));
  EXPECT_TRUE(dir_.Entries().empty());
  RemovePendingTemporary();
}

TEST_F(TemporaryFileTest, PublishedFileIsNoLongerPending) {
  ASSERT_TRUE(temporary_.Create(folder_));
  ASSERT_TRUE(temporary_.Publish(target_, true));
  RemovePendingTemporary();
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

// A killed save's temporary goes; one in use, and names only like a
// temporary's, stay.
TEST_F(TemporaryFileTest, SweepRemovesOnlyStrays) {
  // The first name has eight hex digits but goes on after them; the second ends in g, which is no
  // hex digit.
  const std::vector<std::string> kept = {".kestrum-save-01234567.adp", ".kestrum-save-0123456g"};
  for (const std::string& name : kept) dir_.Write(name, "x");
  dir_.Write(".kestrum-save-89abcdef", "stray");
  // Created before the sweep so that it is open, and thus in use, when the sweep meets it.
  ASSERT_TRUE(temporary_.Create(folder_));
  SweepStrayTemporaries(folder_);
  const std::vector<std::string> entries = dir_.Entries();
  // The two kept names and the open temporary make three; a surviving stray would make four.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], kept[0]);
  EXPECT_EQ(entries[1], kept[1]);
  EXPECT_NE(entries[2], ".kestrum-save-89abcdef");
  // Publishing still works, so the sweep has left the open temporary usable.
  ASSERT_TRUE(temporary_.Publish(target_, true));
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{kept[0], kept[1], "doc.adp"}));
}

}  // namespace
}  // namespace kestrum
