// The token-free reading of plain lines against the full scan and against
// the literal automaton.
#include "scan/plain_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "reference_scanner.h"
#include "scan/extract_positions.h"
#include "scan/read_positions.h"
#include "scan/token_list.h"
#include "scan_tokens.h"

namespace kestrum::testing {
namespace {

using namespace std::string_literals;

// The reference tokens, cut to what a list keeps, as a list for the extraction.
std::vector<int32_t> ReferencePositions(const std::string& text) {
  const auto list = std::make_unique<TokenList>();
  const std::vector<Token> tokens = WithListLimits(ReferenceScan(text.c_str()));
  for (const Token& token : tokens) {
    std::strcpy(list->kinds[list->count], token.kind.c_str());
    std::strcpy(list->texts[list->count], token.text.c_str());
    ++list->count;
  }
  return AsWhole(ExtractPositions(*list, PositionReading::kWholePixels).values);
}

void ExpectSamePositions(const std::string& text) {
  const std::optional<PlainPositions> plain = PlainLinePositions(text.c_str());
  ASSERT_TRUE(plain) << Escaped(text);
  const std::vector<int32_t> full =
      AsWhole(ExtractPositions(ScanTokens(text), PositionReading::kWholePixels).values);
  ASSERT_EQ(plain->positions, full) << Escaped(text);
  ASSERT_EQ(plain->positions, ReferencePositions(text)) << Escaped(text);
  ASSERT_EQ(plain->tokens_left_over, HoldsMoreTokens(text)) << Escaped(text);
  ASSERT_EQ(PlainLineCount(text.c_str()), full.size()) << Escaped(text);
}

// Runs of one character, of every length up to beyond a slot, so that long
// numbers and long line break runs come up next to the short ones.
std::string RandomPlainText(std::mt19937& rng, const std::string& chars, int pieces) {
  std::uniform_int_distribution<std::size_t> pick(0, chars.size() - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> long_run(2, 300);
  std::string text;
  for (int i = 0; i < pieces; ++i)
    text.append(percent(rng) < 5 ? long_run(rng) : 1, chars[pick(rng)]);
  return text;
}

TEST(PlainLines, GiveThePositionsOfTheFullScanOnShortTexts) {
  std::mt19937 rng(1234);
  for (const std::string& chars : {"0123456789-\r\n"s, "0-\n"s, "98-\r\r\n\n"s}) {
    for (int i = 0; i < 3000; ++i) ExpectSamePositions(RandomPlainText(rng, chars, i % 60));
  }
}

// Some hold more tokens than a list keeps.
TEST(PlainLines, GiveThePositionsOfTheFullScanOnLongTexts) {
  std::mt19937 rng(99);
  for (int i = 0; i < 30; ++i) {
    ExpectSamePositions(RandomPlainText(rng, "0123456789-\r\n\n\n", 200 * i));
  }
}

TEST(PlainLines, EndAtTheFirstNul) {
  ExpectSamePositions("5\n6\0\n7"s);
  EXPECT_EQ(PlainLinePositions("5\n6\0\n7")->positions, (std::vector<int32_t>{5, 6}));
}

TEST(PlainLines, DigitsBeyondASlotAreNotRead) {
  const std::string digits = std::string(253, '0') + "12";
  ExpectSamePositions(digits);
  EXPECT_EQ(PlainLinePositions(digits.c_str())->positions, (std::vector<int32_t>{1}));
}

// Any other byte may change the tokens: those texts go to the full scan.
TEST(PlainLines, LeaveEveryOtherTextToTheScanner) {
  for (const char* text : {"5 \n6", "1.5", "5\n\t6", "x", "5\n+6", "5\n6\xE9", "\xE9", "1e5"}) {
    EXPECT_FALSE(PlainLinePositions(text)) << Escaped(text);
  }
}

// Past a full list, plain bytes always hold a token; any other byte may or
// may not, which is the scanner's to tell.
TEST(PlainLines, StopWhereTheListIsFull) {
  std::string text;
  for (int i = 0; i < kMaxTokens / 2; ++i) text += "7\n";
  for (const char* rest : {"", "5", "-", "\r", "55\n-8"}) ExpectSamePositions(text + rest);
  for (const char* rest : {"5\xE9", "\xE9", "5 "}) {
    EXPECT_FALSE(PlainLinePositions((text + rest).c_str())) << Escaped(rest);
  }
}

// The reading that also tells whether tokens were left over.
TEST(PlainLines, LeaveNoTokensOver) {
  std::mt19937 rng(5);
  for (int i = 0; i < 200; ++i) {
    const std::string text = RandomPlainText(rng, "0123456789-\r\n", 20 * i);
    const Positions read = ReadPositions(text, PositionReading::kWholePixels);
    EXPECT_EQ(read.values, ExtractPositions(ScanTokens(text), PositionReading::kWholePixels).values)
        << Escaped(text);
    EXPECT_EQ(read.cut, HoldsMoreTokens(text)) << Escaped(text);
  }
}

}  // namespace
}  // namespace kestrum::testing
