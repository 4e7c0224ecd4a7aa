#include "files/temporary_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/windows/pending_temporary.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

// What the console control handler does before the process ends. The file
// is still open, so its entry goes with the process's handle; it can no
// longer take the target's name.
TEST(PendingTemporaryFileTest, IsRemovedOnRequest) {
  const TempDir dir;
  TemporaryFile temporary;
  ASSERT_TRUE(temporary.CreateNamed(dir.Path()));
  ASSERT_EQ(dir.Entries().size(), 1u);
  RemovePendingTemporary();
  std::fputs("late", temporary.Stream());
  EXPECT_FALSE(temporary.Publish(dir.File("doc.adp")));
  EXPECT_TRUE(dir.Entries().empty());
  RemovePendingTemporary();
}

}  // namespace
}  // namespace kestrum
