// What a save does on Windows: a named temporary beside the target,
// read-only files refused, either separator, UTF-8 names, a target that
// another program holds for a while, names never overwritten, the stamp.
#include "files/safe_file.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "files/file_stamp.h"
#include "files/input_file.h"
#include "files/utf8_path.h"
#include "files/windows/utf16.h"
#include "safe_file_fixture.h"
#include "support/file_bytes.h"

namespace kestrum {
namespace {

// Opened as a program that lets no one else write, rename or remove the file.
HANDLE HoldWithoutSharing(const std::string& path) {
  return CreateFileW(Utf16FromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST_F(SafeFileTest, TemporaryIsANamedFileBesideTheTarget) {
  WriteFile(Target, "old");
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  EXPECT_EQ(ReadFile(Target), "old");
  const std::vector<std::string> entries = dir_.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(entries[0].starts_with(".kestrum-save-")) << entries[0];
  EXPECT_TRUE(file.Commit("new"));
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(SafeFileTest, CreateRefusesAReadOnlyFile) {
  WriteFile(Target, "old");
  ASSERT_TRUE(SetFileAttributesW(Utf16FromUtf8(Target).c_str(), FILE_ATTRIBUTE_READONLY));
  SafeFile file(Target);
  EXPECT_FALSE(file.Create());
  EXPECT_EQ(ReadFile(Target), "old");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
  SetFileAttributesW(Utf16FromUtf8(Target).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The temporary goes to the target's folder however the path is spelled.
TEST_F(SafeFileTest, EitherSeparatorNamesTheFolder) {
  const std::string folder = dir_.File("sub");
  std::filesystem::create_directory(Utf8Path(folder));
  for (const std::string& target : {folder + "\\doc.adp", folder + "/doc.adp",
                                    dir_.Path() + "\\sub/doc.adp", dir_.Path() + "/sub\\doc.adp"}) {
    SCOPED_TRACE(target);
    SafeFile file(target);
    ASSERT_TRUE(file.Create());
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"sub"});
    ASSERT_TRUE(file.Commit(target));
    EXPECT_EQ(ReadFile(folder + "/doc.adp"), target);
  }
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"sub"});
}

// "C:doc.adp" is in the working folder of drive C, as is its temporary.
TEST_F(SafeFileTest, DriveRelativeTargetIsSavedInThatDrivesWorkingFolder) {
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(Utf8Path(dir_.Path()));
  const std::string drive = dir_.Path().substr(0, 2);
  SafeFile file(drive + "doc.adp");
  const bool saved = file.Create() && file.Commit("x");
  std::filesystem::current_path(old);
  EXPECT_TRUE(saved);
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(SafeFileTest, NamesAreUtf8) {
  const std::string name = "\xE6\x97\xA5\xE6\x9C\xAC \xC3\xBC.adp";
  SafeFile file(dir_.File(name));
  ASSERT_TRUE(file.Create());
  ASSERT_TRUE(file.Commit("new"));
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{name});
  EXPECT_EQ(ReadRegularFile(dir_.File(name)), "new");
}

TEST_F(SafeFileTest, SaveWaitsForAProgramThatHoldsTheTargetForAMoment) {
  WriteFile(Target, "old");
  const HANDLE held = HoldWithoutSharing(Target);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::thread releaser([held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    CloseHandle(held);
  });
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  const bool committed = file.Commit("new");
  releaser.join();
  EXPECT_TRUE(committed);
  EXPECT_EQ(ReadFile(Target), "new");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(SafeFileTest, SaveGivesUpOnATargetHeldThroughout) {
  WriteFile(Target, "old");
  const HANDLE held = HoldWithoutSharing(Target);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  EXPECT_FALSE(file.Commit("new"));
  CloseHandle(held);
  EXPECT_EQ(ReadFile(Target), "old");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(SafeFileTest, NeverOverwritingRefusesATakenName) {
  WriteFile(Target, "old");
  SafeFile file(Target, Overwrite::kNever);
  EXPECT_FALSE(file.Create());
  EXPECT_TRUE(file.NameTaken());
  EXPECT_EQ(ReadFile(Target), "old");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

// Of two saves to one new name, one wins and the other is told.
TEST_F(SafeFileTest, NeverOverwritingChecksTheNameWhenTheFileIsNamed) {
  SafeFile first(Target, Overwrite::kNever);
  SafeFile second(Target, Overwrite::kNever);
  ASSERT_TRUE(first.Create());
  ASSERT_TRUE(second.Create());
  ASSERT_TRUE(second.Commit("second"));
  EXPECT_FALSE(first.Commit("first"));
  EXPECT_TRUE(first.NameTaken());
  EXPECT_EQ(ReadFile(Target), "second");
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

TEST_F(SafeFileTest, SavedStampIsTheSavedFiles) {
  WriteFile(Target, "old");
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  EXPECT_FALSE(file.SavedStamp());
  ASSERT_TRUE(file.Commit("new bytes"));
  ASSERT_TRUE(file.SavedStamp());
  EXPECT_EQ(file.SavedStamp(), StampOf(Target));
  EXPECT_EQ(file.SavedStamp()->size, 9u);
}

// A killed save's temporary beside the target is gone after the next save.
TEST_F(SafeFileTest, SaveSweepsAStrayTemporary) {
  dir_.Write(".kestrum-save-0badf00d", "left by a killed save");
  SafeFile file(Target);
  ASSERT_TRUE(file.Create());
  ASSERT_TRUE(file.Commit("new"));
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"doc.adp"});
}

}  // namespace
}  // namespace kestrum
