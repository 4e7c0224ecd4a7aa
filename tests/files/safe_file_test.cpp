/*
 * Runs whole saves on every system: a SafeFile is built on a path, Create prepares the save and
 * Commit writes the bytes and puts them in place. Commit depends on a successful Create, and one
 * object serves for one save. Each test then looks at the target and at the folder, where no
 * temporary may remain whether the save succeeded, failed or was abandoned.
 */
#include "files/safe_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "safe_file_fixture.h"
#include "support/failing_write.h"
#include "support/file_bytes.h"

namespace kestrum {
namespace {

using namespace std::string_literals;

TEST_F(SafeFileTest, CommitCreatesTheTarget) {
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  // The s suffix keeps the NUL, so six bytes must arrive; a save that treated them as a C string
  // would stop at five.
  EXPECT_TRUE(file.Commit("bytes\0"s));
  EXPECT_EQ(ReadFile(Target), "bytes\0"s);
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(SafeFileTest, CommitReplacesTheTarget) {
  // The old text has 14 bytes and the new one 3, so a tail left from the old file would show.
  WriteFile(Target, "old and longer");
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  EXPECT_TRUE(file.Commit("new"));
  EXPECT_EQ(ReadFile(Target), "new");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(SafeFileTest, FailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
  const std::string old = "old\0bytes"s;
  WriteFile(Target, old);
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  // The second argument does the writing in place of the default, which lets the test fail the
  // save after Create has succeeded.
  EXPECT_FALSE(file.Commit(std::string(10000, 'n'), FailHalfway));
  EXPECT_EQ(ReadFile(Target), old);
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(SafeFileTest, AbandonedSaveRemovesTheTemporary) {
  {
    // The inner scope runs the destructor, with no Commit, before the folder is listed.
    SafeFile file(Target);
    ASSERT_TRUE(file.Create());
  }
  EXPECT_TRUE(dir_.Entries().empty());
}

TEST_F(SafeFileTest, CommitWithoutCreateFails) {
  SafeFile file(Target);
  EXPECT_FALSE(file.Commit("x"));
  EXPECT_FALSE(std::filesystem::exists(Target));
}

TEST_F(SafeFileTest, CommitOnlyOnce) {
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  ASSERT_TRUE(file.Commit("first"));
  // A finished object cannot be started afresh either, so the second Commit has nothing to write
  // to.
  EXPECT_FALSE(file.Create());
  EXPECT_FALSE(file.Commit("second"));
  EXPECT_EQ(ReadFile(Target), "first");
}

TEST_F(SafeFileTest, CreateFailsInAMissingFolder) {
  SafeFile file(dir_.File("missing/doc.adp"));
  EXPECT_FALSE(file.Create());
  EXPECT_FALSE(file.Commit("x"));
  EXPECT_TRUE(dir_.Entries().empty());
}

TEST_F(SafeFileTest, CreateRefusesADirectory) {
  std::filesystem::create_directory(Target);
  SafeFile file(Target);
  EXPECT_FALSE(file.Create());
  EXPECT_TRUE(std::filesystem::is_directory(Target));
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(SafeFileTest, RelativeTargetIsSavedInTheWorkingFolder) {
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir_.Path());
  SafeFile file("doc.adp");
  // The working folder belongs to the whole process, so the result is only stored here and checked
  // once the old folder is back; an ASSERT would return too early.
  const bool saved = file.Create() && file.Commit("x");
  std::filesystem::current_path(old);
  EXPECT_TRUE(saved);
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

}  // namespace
}  // namespace kestrum
