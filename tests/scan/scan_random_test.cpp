// The fast scanner against the literal automaton on random texts whose
// alphabets favour the characters that steer the automaton.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "reference_scanner.h"
#include "scan/token_list.h"
#include "scan_tokens.h"

namespace kestrum::testing {
namespace {

using namespace std::string_literals;

struct Alphabet {
  const char* name;
  std::string chars;  // repeated characters are drawn more often
};

void PrintTo(const Alphabet& alphabet, std::ostream* os) { *os << alphabet.name; }

const Alphabet Alphabets[] = {
    {"numbers", "0123456789012345678901234567890123456789..eE+- \n\xE9"s},
    {"words", "abxyzeEabxyzeE0123456789__ \t\xE9\xC0\xBF"s},
    {"whitespace",
     " \t\r\n \t\r\n\f\x0B"
     "0123456789-.\xE9"s},
    {"everything", "0123456789.eE+-abzAZ_ \t\r\n\f\xE9\xBF\xC0^#=*/();\x01\x0B\x1F\x7F\x80"s},
    {"with NUL", "0123456789.eE+-ab_ \r\n\xE9\0"s},
};

// Mostly single characters, sometimes a run of one character, so that long
// runs that end in a byte outside the follower set come up often.
std::string RandomText(std::mt19937& rng, const std::string& chars, int max_length) {
  std::uniform_int_distribution<int> length(0, max_length);
  std::uniform_int_distribution<std::size_t> pick(0, chars.size() - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> run_length(2, 60);
  std::string text;
  const int target = length(rng);
  while (static_cast<int>(text.size()) < target) {
    const char c = chars[pick(rng)];
    text.append(percent(rng) < 10 ? run_length(rng) : 1, c);
  }
  return text;
}

void ExpectSameTokens(const std::string& text) {
  ASSERT_EQ(Scan(text), WithListLimits(ReferenceScan(text.c_str()))) << Escaped(text);
}

class ScanMatchesReference : public ::testing::TestWithParam<Alphabet> {};

TEST_P(ScanMatchesReference, OnShortTexts) {
  std::mt19937 rng(20240611);
  for (int i = 0; i < 4000; ++i) ExpectSameTokens(RandomText(rng, GetParam().chars, 80));
}

TEST_P(ScanMatchesReference, OnLongTexts) {
  std::mt19937 rng(7);
  for (int i = 0; i < 40; ++i) ExpectSameTokens(RandomText(rng, GetParam().chars, 6000));
}

// Texts made of runs, each of one class the scan skips over when a start in
// it fails (digits, letters, whitespace, bytes that begin no token), of every
// length around a word of eight and a block of sixteen past the first eight,
// each ended by a byte that ends no token or by one that lets the run's token
// stand, with the characters that carry a number on between them and those
// beside the letters in ASCII.
std::string RunsText(std::mt19937& rng) {
  static const std::string kRunClasses[] = {"0123456789", "abzAZe", " \t\r\n",
                                            "_^#\f\xC0\xE9\x01\x7F"};
  static const std::string kBetween = "\xE9\x0B\xC0\x1F.eE+-_;= x7\xBF@[`{/:";
  std::uniform_int_distribution<int> pieces(1, 6);
  std::uniform_int_distribution<int> run_length(1, 44);
  std::uniform_int_distribution<std::size_t> run_class(0, std::size(kRunClasses) - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::string text;
  for (int piece = pieces(rng); piece > 0; --piece) {
    const std::string& chars = kRunClasses[run_class(rng)];
    std::uniform_int_distribution<std::size_t> pick(0, chars.size() - 1);
    const bool mixed = percent(rng) < 30;  // one character repeated, or any of the class
    const char repeated = chars[pick(rng)];
    for (int k = run_length(rng); k > 0; --k) text += mixed ? chars[pick(rng)] : repeated;
    std::uniform_int_distribution<std::size_t> between(0, kBetween.size() - 1);
    for (int k = percent(rng) % 3; k > 0; --k) text += kBetween[between(rng)];
  }
  return text;
}

TEST(ScanMatchesReference, OnRunsThatFailAndRunsThatStand) {
  std::mt19937 rng(31337);
  for (int i = 0; i < 300000; ++i) ExpectSameTokens(RunsText(rng));
}

INSTANTIATE_TEST_SUITE_P(Alphabets, ScanMatchesReference, ::testing::ValuesIn(Alphabets),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = c == ' ' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace kestrum::testing
