/*
 * Checks that a file's stamp stays equal while the file is left alone and differs after each kind
 * of change. The stamp taken by path must also equal the one taken from an opened file, or
 * comparing the two would report changes that never happened.
 */
#include "files/file_stamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "files/input_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

// Clocks may be coarser than two writes apart: the time is set outright.
void SetModified(const std::string& path, int seconds) {
  std::filesystem::last_write_time(path,
                                   std::filesystem::file_time_type(std::chrono::seconds(seconds)));
}

TEST(FileStamp, TellsEveryKindOfChange) {
  const TempDir dir;
  const std::string path = dir.Write("doc.adp", "12345");
  SetModified(path, 1000);
  const std::optional<FileStamp> opened = StampOf(path);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->size, 5u);
  EXPECT_EQ(StampOf(path), opened);
  EXPECT_EQ(InputFile::Open(path, InputFile::Accept::kRegularFiles).Stamp(), opened);

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"rewritten in place",
       [&] {
         // The size stays at 5 bytes, so only the modified time can tell.
         WriteFile(path, "54321");
         SetModified(path, 2000);
       }},
      {"grown",
       [&] {
         WriteFile(path, "123456");
         // Set back to the old time, so the growth from 5 to 6 bytes has to show.
         SetModified(path, 1000);
       }},
      {"replaced by a rename",
       [&] {
         dir.Write("new.adp", "12345");
         // Size and time both match the old file, so the stamp must also hold something that tells
         // two files apart.
         SetModified(dir.File("new.adp"), 1000);
         std::filesystem::rename(dir.File("new.adp"), path);
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Each change starts again from the same bytes and time.
    WriteFile(path, "12345");
    SetModified(path, 1000);
    const std::optional<FileStamp> before = StampOf(path);
    change();
    EXPECT_NE(StampOf(path), before);
  }
  std::filesystem::remove(path);
  EXPECT_FALSE(StampOf(path));
}

}  // namespace
}  // namespace kestrum
