#include "document/adp_input.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <new>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "files/posix/scoped_fd.h"
#include "support/adp_bytes.h"
#include "support/file_bytes.h"
#include "support/memory_limit.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

using namespace std::string_literals;

constexpr off_t kLimit = static_cast<off_t>(kAdpSizeLimit);
constexpr std::size_t kNoPipes = 0;

class AdpInputTest : public testing::Test {
 protected:
  // The bytes, then a hole up to size bytes: a large file that costs nothing.
  std::string Sparse(const std::string& bytes, off_t size) const {
    WriteFile(path_, bytes);
    truncate(path_.c_str(), size);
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
    const ScopedFd fd(open(Sparse(start, kLimit).c_str(), O_RDONLY));
    InputFile input = InputFile::Borrowed(fd.get());
    EXPECT_EQ(ReadAdpFrom(input, kNoPipes, subfiles_), InputStatus::kRefused);
    EXPECT_EQ(lseek(fd.get(), 0, SEEK_CUR), off_t{140});
  }
}

TEST_F(AdpInputTest, SmallestSoundFileIsRead) {
  const ScopedFd fd(open(Sparse(AdpHeader(1) + AdpRecord(3, 1, "\0"s), 141).c_str(), O_RDONLY));
  InputFile input = InputFile::Borrowed(fd.get());
  ASSERT_EQ(ReadAdpFrom(input, kNoPipes, subfiles_), InputStatus::kRead);
  EXPECT_EQ(subfiles_, (std::vector<Subfile>{{1, StoredMoveType(1), 3, ""}}));
}

// The file grows by a gigabyte at a time once reading has begun, far faster
// than a reader could follow; what was there at the start is read.
TEST_F(AdpInputTest, GrowingFileIsReadUpToItsSizeAtTheStart) {
  const std::string text(1 << 24, '7');
  const std::string bytes = AdpHeader(1) + AdpRecord(0, 2, text + '\0');
  const ScopedFd fd(open(Sparse(bytes, static_cast<off_t>(bytes.size())).c_str(), O_RDONLY));
  std::atomic<bool> done{false};
  std::thread grower([&] {
    const ScopedFd writer(open(path_.c_str(), O_WRONLY));
    while (!done && lseek(fd.get(), 0, SEEK_CUR) == 0) {
    }
    for (off_t size = static_cast<off_t>(bytes.size()); !done; size += off_t{1} << 30) {
      ftruncate(writer.get(), size);
    }
  });
  InputFile input = InputFile::Borrowed(fd.get());
  const InputStatus result = ReadAdpFrom(input, kNoPipes, subfiles_);
  done = true;
  grower.join();
  ASSERT_EQ(result, InputStatus::kRead);
  EXPECT_EQ(subfiles_, (std::vector<Subfile>{{static_cast<int32_t>(text.size() + 1), StoredMoveType(2), 0, text}}));
  EXPECT_EQ(lseek(fd.get(), 0, SEEK_CUR), static_cast<off_t>(bytes.size()));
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
    ASSERT_EQ(pipe(ends), 0);
    const ScopedFd read_end(ends[0]);
    std::thread writer([&bytes, write_end = ends[1]] {
      (void)!write(write_end, bytes.data(), bytes.size());
      close(write_end);
    });
    InputFile input = InputFile::Borrowed(read_end.get());
    EXPECT_EQ(ReadAdpFrom(input, limit, subfiles_), expected);
    writer.join();
  }
}

TEST_F(AdpInputTest, FolderIsRefused) {
  const ScopedFd fd(open(dir_.Path().c_str(), O_RDONLY | O_DIRECTORY));
  InputFile input = InputFile::Borrowed(fd.get());
  EXPECT_EQ(ReadAdpFrom(input, 1000, subfiles_), InputStatus::kRefused);
}

TEST_F(AdpInputTest, ReadAdpFileRefusesWhatIsNotARegularFile) {
  ASSERT_EQ(mkfifo(dir_.File("fifo").c_str(), 0600), 0);
  EXPECT_FALSE(ReadAdpFile(dir_.File("fifo")));
  EXPECT_FALSE(ReadAdpFile(dir_.Path()));
  EXPECT_FALSE(ReadAdpFile(dir_.File("missing.adp")));
}

// A sound start promising 256 MiB of text: the memory for it cannot be had.
TEST_F(AdpInputTest, FileTooBigForMemoryThrowsBadAlloc) {
  if (!kCanLimitMemory) GTEST_SKIP() << "the sanitizers need their address space";
  Sparse(AdpHeader(1) + Le32(0) + Le32(0) + Le32(kLimit - 140), kLimit);
  const MemoryLimit limit(64 << 20);
  EXPECT_THROW(ReadAdpFile(path_), std::bad_alloc);
}

// Past the limit, whatever its start promises, a file is refused by its size
// before a byte is read, so a sparse one costs neither memory nor time.
TEST_F(AdpInputTest, FilePastTheLimitIsRefusedUnread) {
  const std::string sound = AdpHeader(1) + AdpRecord(0, 0, "1\r\n2\0"s);
  for (const off_t size : {kLimit + 1, off_t{3} << 30}) {
    SCOPED_TRACE(size);
    const ScopedFd fd(open(Sparse(sound, size).c_str(), O_RDONLY));
    InputFile input = InputFile::Borrowed(fd.get());
    EXPECT_EQ(ReadAdpFrom(input, kNoPipes, subfiles_), InputStatus::kTooLong);
    EXPECT_EQ(lseek(fd.get(), 0, SEEK_CUR), 0);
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
