// Documents read into one block, from regular files a piece at a time and
// from pipes whole.
#include "document/adp_contents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "document/adp_codec.h"
#include "document/adp_input.h"
#include "support/adp_bytes.h"
#include "support/descriptors.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

// Far more than one piece of the reader, in records of every few sizes.
std::string ManyRecords(int count) {
  std::vector<AdpText> records;
  for (int i = 0; i < count; ++i) {
    records.push_back({i, i % 4 - 1, std::string(static_cast<std::size_t>(i % 300), '0' + i % 10)});
  }
  return AdpDocument(records);
}

class AdpContentsTest : public testing::Test {
 protected:
  InputStatus ReadFile(const std::string& bytes) {
    WriteFile(path_, bytes);
    InputFile input = InputFile::Open(path_, InputFile::Accept::kRegularFiles);
    return ReadAdpContentsFrom(input, 0, contents_);
  }

  InputStatus ReadPipe(const std::string& bytes) {
    int ends[2];
    EXPECT_TRUE(MakePipe(ends));
    const ScopedDescriptor read_end(ends[0]);
    std::thread writer([&bytes, write_end = ends[1]] {
      ScopedDescriptor end(write_end);
      WriteAll(end.get(), bytes);
    });
    InputFile input = InputFile::Borrowed(read_end.get());
    const InputStatus status = ReadAdpContentsFrom(input, bytes.size() + 1000, contents_);
    writer.join();
    return status;
  }

  // The records as subfiles, each text checked to be followed by its NUL and
  // to lie after the one before in the same block.
  std::vector<Subfile> Records() const {
    const char* after_last = nullptr;
    for (const AdpRecordView& record : contents_.Records()) {
      EXPECT_EQ(record.text.data()[record.text.size()], '\0');
      if (after_last != nullptr) {
        EXPECT_GT(record.text.data(), after_last);
      }
      after_last = record.text.data() + record.text.size();
    }
    return contents_.ToSubfiles();
  }

  TempDir dir_;
  const std::string path_ = dir_.File("doc.adp");
  AdpContents contents_;
};

TEST_F(AdpContentsTest, FileOfManyPiecesGivesEveryRecord) {
  const std::string bytes = ManyRecords(5000) + "trailing";
  ASSERT_EQ(ReadFile(bytes), InputStatus::kRead);
  EXPECT_EQ(Records(), DecodeAdp(bytes));
}

TEST_F(AdpContentsTest, PipeGivesEveryRecord) {
  const std::string bytes = ManyRecords(5000);
  ASSERT_EQ(ReadPipe(bytes), InputStatus::kRead);
  EXPECT_EQ(Records(), DecodeAdp(bytes));
}

// The flaw lies in a piece well after the first.
TEST_F(AdpContentsTest, FlawFarIntoTheFileIsRefused) {
  std::string bytes = ManyRecords(5000);
  bytes[bytes.size() - 1] = 'x';  // the last text's NUL
  EXPECT_EQ(ReadFile(bytes), InputStatus::kRefused);
  EXPECT_EQ(ReadPipe(bytes), InputStatus::kRefused);
  EXPECT_EQ(ReadFile(bytes.substr(0, bytes.size() - 1)), InputStatus::kRefused);
}

TEST(AdpContentsOf, BlockOfSoundBytesGivesTheirRecords) {
  const std::string bytes = ManyRecords(20);
  auto block = std::make_unique_for_overwrite<char[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), block.get());
  const std::optional<AdpContents> contents = AdpContents::Of(std::move(block), bytes.size());
  ASSERT_TRUE(contents);
  EXPECT_EQ(contents->ToSubfiles(), DecodeAdp(bytes));
  EXPECT_FALSE(AdpContents::Of(std::make_unique<char[]>(100), 100));
}

}  // namespace
}  // namespace kestrum
