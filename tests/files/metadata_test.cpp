// What a save keeps of the file it replaces besides its bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "files/posix/scoped_fd.h"
#include "files/safe_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

constexpr const char* kAccessAcl = "system.posix_acl_access";
constexpr const char* kDefaultAcl = "system.posix_acl_default";

// An ACL as the kernel keeps it in its extended attribute: a version, then
// (tag, permissions, id) for each entry, little-endian, in tag order.
std::string AclBytes(const std::vector<std::tuple<uint16_t, uint16_t, uint32_t>>& entries) {
  const auto put = [](std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  std::string out;
  put(out, 2, 4);
  for (const auto& [tag, permissions, id] : entries) {
    put(out, tag, 2);
    put(out, permissions, 2);
    put(out, id, 4);
  }
  return out;
}

constexpr uint32_t kNoId = 0xFFFFFFFF;
// user::rw- user:4242:rw- group::r-- mask::rw- other::---
const std::string kAclForAnotherUser = AclBytes(
    {{0x01, 6, kNoId}, {0x02, 6, 4242}, {0x04, 4, kNoId}, {0x10, 6, kNoId}, {0x20, 0, kNoId}});

std::optional<std::string> Attribute(const std::string& path, const char* name) {
  char value[256];
  const ssize_t got = lgetxattr(path.c_str(), name, value, sizeof value);
  if (got < 0) return std::nullopt;
  return std::string(value, static_cast<std::size_t>(got));
}

bool SetAttribute(const std::string& path, const char* name, const std::string& value) {
  return lsetxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info;
}

bool Save(const std::string& path, std::string_view bytes) {
  SafeFile file(path);
  return file.Create() && file.Commit(bytes);
}

class MetadataTest : public testing::Test {
 protected:
  TempDir dir_;
  const std::string target_ = dir_.Write("doc.adp", "old");
};

// Another user keeps access and the group gains none, as the old file had it.
TEST_F(MetadataTest, AclAndExtendedAttributesAreKept) {
  ASSERT_EQ(chmod(target_.c_str(), 0600), 0);
  if (!SetAttribute(target_, kAccessAcl, kAclForAnotherUser) ||
      !SetAttribute(target_, "user.origin", "recorded")) {
    GTEST_SKIP() << "the file system takes no ACLs or user attributes";
  }
  const mode_t mode = StatOf(target_).st_mode;
  ASSERT_TRUE(Save(target_, "new"));
  EXPECT_EQ(ReadFile(target_), "new");
  EXPECT_EQ(Attribute(target_, kAccessAcl), kAclForAnotherUser);
  EXPECT_EQ(Attribute(target_, "user.origin"), "recorded");
  EXPECT_EQ(StatOf(target_).st_mode, mode);
}

// A folder's default ACL would give the new file an ACL the old one lacked.
TEST_F(MetadataTest, AclTheOldFileLackedIsNotAdded) {
  if (!SetAttribute(dir_.Path(), kDefaultAcl, kAclForAnotherUser)) {
    GTEST_SKIP() << "the file system takes no ACLs";
  }
  ASSERT_EQ(chmod(target_.c_str(), 0640), 0);
  ASSERT_FALSE(Attribute(target_, kAccessAcl));
  ASSERT_TRUE(Save(target_, "new"));
  EXPECT_FALSE(Attribute(target_, kAccessAcl));
  EXPECT_EQ(StatOf(target_).st_mode & 0777, 0640u);
}

TEST_F(MetadataTest, FileFlagsAreKept) {
  int flags = 0;
  {
    const ScopedFd fd(open(target_.c_str(), O_RDONLY));
    if (ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) != 0) GTEST_SKIP() << "no file flags here";
    flags |= FS_NODUMP_FL | FS_NOATIME_FL;
    if (ioctl(fd.get(), FS_IOC_SETFLAGS, &flags) != 0) GTEST_SKIP() << "the flags cannot be set";
  }
  ASSERT_TRUE(Save(target_, "new"));
  const ScopedFd fd(open(target_.c_str(), O_RDONLY));
  int kept = 0;
  ASSERT_EQ(ioctl(fd.get(), FS_IOC_GETFLAGS, &kept), 0);
  EXPECT_EQ(kept & (FS_NODUMP_FL | FS_NOATIME_FL), FS_NODUMP_FL | FS_NOATIME_FL);
}

}  // namespace
}  // namespace kestrum
