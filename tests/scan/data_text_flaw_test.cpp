/*
 * Checks how FindDataTextFlaw sorts raw bytes: a UTF-16 mark counts only at the very start and
 * wins over a NUL byte, and a UTF-8 mark is no flaw.
 */
#include "scan/data_text_flaw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrum {
namespace {

using namespace std::string_literals;

TEST(DataTextFlaw, TellsNulBytesAndUtf16Marks) {
  // The s suffix keeps NUL bytes in the string; converting a plain literal would stop at the first
  // one.
  const std::vector<std::pair<std::string, DataTextFlaw>> cases = {
      {"", DataTextFlaw::kNone},
      {"0\r\n10\r\n19\xFF\xFE", DataTextFlaw::kNone},
      {"0\n10\n\0"s, DataTextFlaw::kNulByte},
      {"\0"s, DataTextFlaw::kNulByte},
      {"\xFF\xFE"s, DataTextFlaw::kUtf16},
      {"\xFF\xFE"
       "0\0"s,
       DataTextFlaw::kUtf16},
      {"\xFE\xFF\0"s, DataTextFlaw::kUtf16},
      {"\xFF", DataTextFlaw::kNone},
      {"\xEF\xBB\xBF"
       "0\n",
       DataTextFlaw::kNone},
  };
  for (const auto& [bytes, flaw] : cases) {
    EXPECT_EQ(FindDataTextFlaw(bytes), flaw) << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace kestrum
