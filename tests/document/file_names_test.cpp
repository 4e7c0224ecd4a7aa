/*
 * Runs a table of paths through HasExtension and SaveAsPath and checks that the two agree: a path
 * that counts as having an extension comes back unchanged, and any other gets ".adp" appended, so
 * even "" becomes ".adp".
 */
#include "document/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrum {
namespace {

struct ExtensionCase {
  const char* path;
  bool has_extension;
};

void PrintTo(const ExtensionCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class ExtensionRuleTest : public testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionRuleTest, DecidesOnTheLastComponent) {
  const ExtensionCase& c = GetParam();
  EXPECT_EQ(HasExtension(c.path), c.has_extension) << c.path;
  EXPECT_EQ(SaveAsPath(c.path),
            c.has_extension ? std::string(c.path) : std::string(c.path) + ".adp");
}

// Only the last component counts, after either slash or a one-character drive prefix. ".:foo"
// leaves "foo" and is false, while in "x.:foo" the colon comes third, ends nothing, and the dot
// counts.
const ExtensionCase ExtensionCases[] = {
    {"doc", false},
    {"doc.adp", true},
    {"doc.txt", true},
    {"doc.", true},
    {".hidden", true},
    {"a.b.c", true},
    {"", false},
    {".", false},
    {"..", false},
    {"...", true},
    {"/home/u/my.dir/doc", false},
    {"/home/u/my.dir/doc.x", true},
    {"C:\\my.dir\\doc", false},
    {"C:\\dir\\doc.x", true},
    {"a.b/c\\d", false},
    {"a\\b.c/d", false},
    {"dir/.", false},
    {"dir/..", false},
    {"dir.x/", false},
    {"dir\\", false},
    {"C:foo", false},
    {"C:foo.x", true},
    {"C:.", false},
    {"C:..", false},
    {"C:", false},
    {".:foo", false},
    {"x.:foo", true},
    {"ab:c.d", true},
    {"ab:cd", false},
};

INSTANTIATE_TEST_SUITE_P(Paths, ExtensionRuleTest, testing::ValuesIn(ExtensionCases));

}  // namespace
}  // namespace kestrum
