/*
 * Checks what the scan does at the bounds of a TokenList: it stops when the list is full, cuts
 * long texts to their slot and writes nothing to slots it does not use. It also checks that
 * cutting a whitespace run does not lose the line break that positions depend on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "scan/read_positions.h"
#include "scan/token_list.h"
#include "scan_tokens.h"

namespace kestrum::testing {
namespace {

std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i) + "\r\n";
  return text;
}

TEST(ScanLimits, StopsWhenTheListIsFull) {
  const std::string text = Lines(3000);
  const TokenList* list = &ScanTokens(text);
  ASSERT_EQ(TokenCount(*list), kMaxTokens);
  // Each line gives its number and its line break.
  EXPECT_STREQ(TokenText(*list, kMaxTokens - 2), "1249");
  EXPECT_STREQ(TokenText(*list, kMaxTokens - 1), "\r\n");
  // The first 1250 lines take 10 * 3 + 90 * 4 + 900 * 5 + 250 * 6 = 6390 bytes, and the scan must
  // stop right after them.
  const auto stop = static_cast<int32_t>(Lines(1250).size());
  EXPECT_EQ(list->pos, stop);
  EXPECT_EQ(list->start, stop);
}

TEST(ScanLimits, PositionsOfAFullListAreTheLinesItHolds) {
  const std::vector<int32_t> positions = WholePositions(Lines(3000));
  ASSERT_EQ(positions.size(), 1250u);
  for (int32_t i = 0; i < 1250; ++i) ASSERT_EQ(positions[i], i);
}

TEST(ScanLimits, LeavesUnusedSlotsUntouched) {
  auto list = std::make_unique<TokenList>();
  // The pattern goes in before Clear, so the test also fails if Clear wipes the whole list instead
  // of just resetting it.
  std::memset(list.get(), 0x5A, sizeof(TokenList));
  Clear(*list);
  ScanText(*list, "x=10;");
  ASSERT_EQ(TokenCount(*list), 4);
  // "x=10;" fills four slots; all later ones must still hold the pattern.
  const std::vector<char> untouched_kinds((kMaxTokens - 4) * kKindSlotSize, 0x5A);
  const std::vector<char> untouched_texts((kMaxTokens - 4) * kTextSlotSize, 0x5A);
  EXPECT_EQ(std::memcmp(list->kinds[4], untouched_kinds.data(), untouched_kinds.size()), 0);
  EXPECT_EQ(std::memcmp(list->texts[4], untouched_texts.data(), untouched_texts.size()), 0);
}

struct LongToken {
  char fill;
  int length;
  const char* kind;
};

void PrintTo(const LongToken& t, std::ostream* os) {
  *os << t.length << " x \"" << Escaped(std::string(1, t.fill)) << '"';
}

class LongTokens : public ::testing::TestWithParam<LongToken> {};

TEST_P(LongTokens, AreCutToTheSlot) {
  const LongToken& param = GetParam();
  const std::string text(param.length, param.fill);
  const TokenList* list = &ScanTokens(text);
  ASSERT_EQ(TokenCount(*list), 1);
  EXPECT_STREQ(TokenKind(*list, 0), param.kind);
  EXPECT_EQ(TokenText(*list, 0), text.substr(0, kTextSlotSize - 1));
  // The scan moves past the whole run, so the characters cut off do not come back as a second
  // token.
  EXPECT_EQ(list->pos, param.length);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongTokens,
                         ::testing::Values(LongToken{'1', 253, "num"}, LongToken{'1', 254, "num"},
                                           LongToken{'1', 255, "num"}, LongToken{'1', 300, "num"},
                                           LongToken{'q', 300, "id"}, LongToken{' ', 300, "Delim"},
                                           LongToken{'\r', 1000, "Delim"}));

TEST(ScanLimits, CutWhitespaceRunKeepsItsLineBreak) {
  const std::string text = "5" + std::string(300, ' ') + "\n7";
  const TokenList* list = &ScanTokens(text);
  ASSERT_EQ(TokenCount(*list), 3);
  const std::string run = TokenText(*list, 1);
  // The run has 301 characters with its LF at the very end, beyond the cut, so the last kept
  // character is replaced by that LF.
  EXPECT_EQ(run, std::string(kTextSlotSize - 2, ' ') + "\n");
  EXPECT_EQ(WholePositions(text), (std::vector<int32_t>{5, 7}));
}

TEST(ScanLimits, NumberAfterManyEmptyLinesStillBeginsALine) {
  std::string crlf;
  std::string lf;
  for (int i = 0; i < 131; ++i) crlf += "\r\n";
  for (int i = 0; i < 300; ++i) lf += "\n";
  EXPECT_EQ(WholePositions("5" + crlf + "7"), (std::vector<int32_t>{5, 7}));
  EXPECT_EQ(WholePositions("5" + lf + "-7"), (std::vector<int32_t>{5, -7}));
  // Here the only LF lies beyond the slot, whereas the cut runs above still contain LFs of their
  // own.
  EXPECT_EQ(WholePositions("5" + std::string(400, '\r') + "\n\t 7"), (std::vector<int32_t>{5, 7}));
}

TEST(ScanLimits, LongRunsBeforeAByteOutsideTheFollowersGiveNoToken) {
  for (const char fill : {'7', 'x', ' '}) {
    // Trying every start of a run of 2^20 bytes to its end would take about 5 * 10^11 steps, so
    // the scan has to skip a failed run as a whole.
    const std::string text = std::string(1 << 20, fill) + "\xE9";
    const TokenList* list = &ScanTokens(text);
    EXPECT_EQ(TokenCount(*list), 0) << fill;
    EXPECT_EQ(list->pos, static_cast<int32_t>(text.size()));
  }
}

}  // namespace
}  // namespace kestrum::testing
