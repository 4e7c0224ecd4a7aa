#include "document/adp_input.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "support/adp_bytes.h"
#include "support/descriptors.h"
#include "support/file_bytes.h"
#include "support/memory_limit.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

using namespace std::string_literals;

constexpr std::uintmax_t kLimit = kAdpSizeLimit;
constexpr std::size_t kNoPipes = 0;

class AdpInputTest : public testing::Test {
 protected:
  // The bytes, then a hole up to size bytes: a large file that costs nothing.
  std::string Sparse(const std::string& bytes, std::uintmax_t size) const {
    WriteFile(path_, bytes);
    std::filesystem::resize_file(path_, size);
    return path_;
  }

  TempDir dir_;
  const std::string path_ = dir_.File("doc.adp");
  std::vector<Subfile> subfiles_;
};

// Each start is refused from its first 140 bytes, before the 256 MiB behind it.
TEST_F(AdpInputTest, BadStartIsRefusedWithoutReadingTheRest) {
  const std::string text = std::string(16, '\0');
  const std::vector<std::pair<const char*, std::string>> starts = {
      {"count 0", AdpHeader(0) + AdpRecord(0, 0, text)},
      {"negative count", AdpHeader(-1) + AdpRecord(0, 0, text)},
      {"more records than fit", AdpHeader(0x7FFFFFFF) + AdpRecord(0, 0, text)},
      {"first Length 0", AdpHeader(1) + Le32(0) + Le32(0) + Le32(0)},
      {"negative first Length", AdpHeader(1) + Le32(0) + Le32(0) + Le32(-5)},
      {"first Length past the end", AdpHeader(1) + Le32(0) + Le32(0) + Le32(0x7FFFFFFF)},
  };
  for (const auto& [name, start] : starts) {
    SCOPED_TRACE(name);
    const ScopedDescriptor fd(OpenToRead(Sparse(start, kLimit)));
    InputFile input = InputFile::Borrowed(fd.get());
    EXPECT_EQ(ReadAdpFrom(input, kNoPipes, subfiles_), InputStatus::kRefused);
    EXPECT_EQ(ReadOffset(fd.get()), 140);
  }
}

TEST_F(AdpInputTest, SmallestSoundFileIsRead) {
  const ScopedDescriptor fd(OpenToRead(Sparse(AdpHeader(1) + AdpRecord(3, 1, "\0"s), 141)));
  InputFile input = InputFile::Borrowed(fd.get());
  ASSERT_EQ(ReadAdpFrom(input, kNoPipes, subfiles_), InputStatus::kRead);
  EXPECT_EQ(subfiles_, (std::vector<Subfile>{{1, StoredMoveType(1), 3, ""}}));
}

// The file grows by a gigabyte at a time once reading has begun, far faster
// than a reader could follow; what was there at the start is read.
TEST_F(AdpInputTest, GrowingFileIsReadUpToItsSizeAtTheStart) {
  const std::string text(1 << 24, '7');
  const std::string bytes = AdpHeader(1) + AdpRecord(0, 2, text + '\0');
  const ScopedDescriptor fd(OpenToRead(Sparse(bytes, bytes.size())));
  std::atomic<bool> done{false};
  std::thread grower([&] {
    while (!done && ReadOffset(fd.get()) == 0) {
    }
    for (std::uintmax_t size = bytes.size(); !done; size += std::uintmax_t{1} << 30) {
      std::error_code ignored;
      std::filesystem::resize_file(path_, size, ignored);
    }
  });
  InputFile input = InputFile::Borrowed(fd.get());
  const InputStatus result = ReadAdpFrom(input, kNoPipes, subfiles_);
  done = true;
  grower.join();
  ASSERT_EQ(result, InputStatus::kRead);
  EXPECT_EQ(
      subfiles_,
      (std::vector<Subfile>{{static_cast<int32_t>(text.size() + 1), StoredMoveType(2), 0, text}}));
  EXPECT_EQ(ReadOffset(fd.get()), static_cast<std::int64_t>(bytes.size()));
}

// A pipe has no size: the limit takes its place.
TEST_F(AdpInputTest, PipeIsReadUpToTheLimit) {
  const std::string sound = AdpHeader(1) + AdpRecord(0, 0, "1\r\n2\0"s);
  const std::vector<std::tuple<const char*, std::string, std::size_t, InputStatus>> cases = {
      {"sound", sound, 1000, InputStatus::kRead},
      {"exactly the limit", sound, sound.size(), InputStatus::kRead},
      {"past the limit", sound + std::string(2000, 'x'), 1000, InputStatus::kTooLong},
      {"first Length past the limit", AdpHeader(1) + Le32(0) + Le32(0) + Le32(5000), 1000,
       InputStatus::kRefused},
      {"short", sound.substr(0, 100), 1000, InputStatus::kRefused},
  };
  for (const auto& [name, bytes, limit, expected] : cases) {
    SCOPED_TRACE(name);
    int ends[2];
    ASSERT_TRUE(MakePipe(ends));
    const ScopedDescriptor read_end(ends[0]);
    std::thread writer([&bytes, write_end = ends[1]] {
      ScopedDescriptor end(write_end);
      WriteAll(end.get(), bytes);
    });
    InputFile input = InputFile::Borrowed(read_end.get());
    EXPECT_EQ(ReadAdpFrom(input, limit, subfiles_), expected);
    writer.join();
  }
}

TEST_F(AdpInputTest, FolderIsRefused) {
  const ScopedDescriptor fd(OpenFolder(dir_.Path()));
  ASSERT_GE(fd.get(), 0);
  InputFile input = InputFile::Borrowed(fd.get());
  EXPECT_EQ(ReadAdpFrom(input, 1000, subfiles_), InputStatus::kRefused);
}

TEST_F(AdpInputTest, ReadAdpFileRefusesWhatIsNotARegularFile) {
  const Fifo fifo(dir_.Path());
  ASSERT_FALSE(fifo.Path().empty());
  EXPECT_FALSE(ReadAdpFile(fifo.Path()));
  EXPECT_FALSE(ReadAdpFile(dir_.Path()));
  EXPECT_FALSE(ReadAdpFile(dir_.File("missing.adp")));
}

// A sound start promising 256 MiB of text: the memory for it cannot be had.
TEST_F(AdpInputTest, FileTooBigForMemoryThrowsBadAlloc) {
  if (!kCanLimitMemory) GTEST_SKIP() << "the sanitizers need their address space";
  Sparse(AdpHeader(1) + Le32(0) + Le32(0) + Le32(static_cast<int32_t>(kLimit - 140)), kLimit);
  const MemoryLimit limit(64 << 20);
  EXPECT_THROW(ReadAdpFile(path_), std::bad_alloc);
}

// Past the limit, whatever its start promises, a file is refused by its size
// before a byte is read, so a sparse one costs neither memory nor time.
TEST_F(AdpInputTest, FilePastTheLimitIsRefusedUnread) {
  const std::string sound = AdpHeader(1) + AdpRecord(0, 0, "1\r\n2\0"s);
  for (const std::uintmax_t size : {kLimit + 1, std::uintmax_t{3} << 30}) {
    SCOPED_TRACE(size);
    const ScopedDescriptor fd(OpenToRead(Sparse(sound, size)));
    InputFile input = InputFile::Borrowed(fd.get());
    EXPECT_EQ(ReadAdpFrom(input, kNoPipes, subfiles_), InputStatus::kTooLong);
    EXPECT_EQ(ReadOffset(fd.get()), 0);
    FileStamp stamp;
    EXPECT_EQ(ReadAdpFile(path_, subfiles_, stamp), InputStatus::kTooLong);
    EXPECT_FALSE(ReadAdpFile(path_));
  }
}

// The stamp of the file as it was read, for telling later whether it changed.
TEST_F(AdpInputTest, ReadAdpFileGivesTheStampOfTheFileRead) {
  WriteFile(path_, AdpHeader(1) + AdpRecord(0, 0, "5\0"s));
  FileStamp stamp;
  ASSERT_EQ(ReadAdpFile(path_, subfiles_, stamp), InputStatus::kRead);
  EXPECT_EQ(subfiles_, (std::vector<Subfile>{{2, MoveType::kFrictioned, 0, "5"}}));
  EXPECT_EQ(stamp, StampOf(path_));
  EXPECT_EQ(stamp.size, 142u);
}

}  // namespace
}  // namespace kestrum
