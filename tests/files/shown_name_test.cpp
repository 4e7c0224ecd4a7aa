/*
 * Checks by table that control characters in a file name are shown as \x and two uppercase hex
 * digits, while other text passes unchanged.
 */
#include "files/shown_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrum {
namespace {

using namespace std::string_literals;

TEST(ShownFileName, EscapesControlCharactersOnly) {
  // U+009B (C2 9B) is escaped as both its bytes; U+00A0, just past the control range, stays, as
  // does a lone C2.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain/doc.adp", "plain/doc.adp"},
      {"a\x1B[31mred\x1B[0m", "a\\x1B[31mred\\x1B[0m"},
      {"line\nbreak\rand\ttab", "line\\x0Abreak\\x0Dand\\x09tab"},
      {"nul\0x"s, "nul\\x00x"},
      {"del\x7F", "del\\x7F"},
      {"csi \xC2\x9B"
       "2J",
       "csi \\xC2\\x9B2J"},
      {"caf\xC3\xA9 \xC2\xA0 \\x41", "caf\xC3\xA9 \xC2\xA0 \\x41"},
      {"\xC2", "\xC2"},
  };
  for (const auto& [name, shown] : cases) {
    EXPECT_EQ(ShownFileName(name), shown) << testing::PrintToString(name);
  }
}

}  // namespace
}  // namespace kestrum
