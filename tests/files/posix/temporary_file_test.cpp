#include "files/temporary_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/posix/pending_temporary.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

// Where the kernel and the file system allow it.
TEST(UnnamedTemporaryFileTest, HasNoEntryUntilPublished) {
  const TempDir dir;
  TemporaryFile temporary;
  ASSERT_TRUE(temporary.Create(dir.Path()));
  EXPECT_FALSE(temporary.IsNamed());
  std::fputs("new", temporary.Stream());
  EXPECT_TRUE(dir.Entries().empty());
  ASSERT_TRUE(temporary.Publish(dir.File("doc.adp")));
  EXPECT_EQ(ReadFile(dir.File("doc.adp")), "new");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"doc.adp"});
}

// What a signal handler does before the process ends.
TEST(PendingTemporaryFileTest, IsRemovedOnRequest) {
  const TempDir dir;
  TemporaryFile temporary;
  ASSERT_TRUE(temporary.CreateNamed(dir.Path()));
  ASSERT_EQ(dir.Entries().size(), 1u);
  RemovePendingTemporary();
  EXPECT_TRUE(dir.Entries().empty());
  temporary.Discard();
  RemovePendingTemporary();
}

}  // namespace
}  // namespace kestrum
