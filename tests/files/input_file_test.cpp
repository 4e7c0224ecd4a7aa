/*
 * Checks that ReadRegularFile returns a file's bytes unaltered and gives no value for anything
 * other than a regular file.
 */
#include "files/input_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/descriptors.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

using namespace std::string_literals;

class ReadRegularFileTest : public testing::Test {
 protected:
  TempDir dir_;
  const std::string Target = dir_.File("doc.adp");
};

TEST_F(ReadRegularFileTest, GivesEveryByte) {
  // The s suffix keeps the NUL and what follows, where a plain literal would end after "a".
  const std::string bytes = "a\0\xFF\r\n\x1A z"s;
  WriteFile(Target, bytes);
  EXPECT_EQ(ReadRegularFile(Target), bytes);
}

TEST_F(ReadRegularFileTest, EmptyFileIsEmpty) {
  WriteFile(Target, "");
  // An empty string is still a value, distinct from a refusal.
  EXPECT_EQ(ReadRegularFile(Target), "");
}

TEST_F(ReadRegularFileTest, RefusesWhatIsNotARegularFile) {
  const Fifo fifo(dir_.Path());
  ASSERT_FALSE(fifo.Path().empty());
  // Nothing has been written here, so the file is missing.
  EXPECT_FALSE(ReadRegularFile(Target));
  EXPECT_FALSE(ReadRegularFile(dir_.Path()));
  EXPECT_FALSE(ReadRegularFile(fifo.Path()));
}

}  // namespace
}  // namespace kestrum
