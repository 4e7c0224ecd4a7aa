#include "scan/scan_input.h"

#include <bit>
#include <cstring>
#include <limits>

namespace kestrum::scan_detail {

namespace {

// The cursor is a 32-bit int: of a longer text only the first INT32_MAX
// characters are scanned, as if it ended there. Every index the matcher forms
// stays at or below the length, so none overflows.
constexpr int32_t kMaxLength = std::numeric_limits<int32_t>::max();

int32_t LengthOf(const char* text, std::size_t most) {
  const void* nul = std::memchr(text, '\0', most);
  return nul == nullptr ? static_cast<int32_t>(most)
                        : static_cast<int32_t>(static_cast<const char*>(nul) - text);
}

std::size_t Capped(std::size_t size) {
  return size < static_cast<std::size_t>(kMaxLength) ? size : static_cast<std::size_t>(kMaxLength);
}

// Long runs are what a pathological text is made of, so what is left of a run
// after its blocks (below) is read eight bytes at a time: each byte of a word
// is tested at once, its answer left in the byte's high bit.
constexpr int32_t kWordSize = 8;
constexpr uint64_t kOnes = 0x0101010101010101;
constexpr uint64_t kHighBits = 0x8080808080808080;
constexpr uint64_t kLowBits = ~kHighBits;

// The eight bytes at p, the first in the lowest byte.
uint64_t WordAt(const unsigned char* p) {
  uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) {
    uint64_t reversed = 0;
    for (int k = 0; k < kWordSize; ++k) reversed |= ((word >> (8 * k)) & 0xFF) << (8 * (7 - k));
    word = reversed;
  }
  return word;
}

// The bytes from low to high, both below 0x80. The sums are of seven-bit
// values, so none carries into the next byte.
constexpr uint64_t InRange(uint64_t word, uint8_t low, uint8_t high) {
  const uint64_t seven = word & kLowBits;
  const uint64_t from_low = seven + kOnes * (0x80u - low);
  const uint64_t above_high = seven + kOnes * (0x7Fu - high);
  return from_low & ~above_high & ~word & kHighBits;
}

constexpr uint64_t Equal(uint64_t word, uint8_t c) {
  const uint64_t diff = word ^ (kOnes * c);
  return ~(((diff & kLowBits) + kLowBits) | diff) & kHighBits;
}

constexpr uint64_t Digits(uint64_t word) { return InRange(word, '0', '9'); }

// A letter of either case is a lower-case letter once bit 5 is set.
constexpr uint64_t Letters(uint64_t word) { return InRange(word | kOnes * 0x20, 'a', 'z'); }

constexpr uint64_t Whitespace(uint64_t word) {
  return Equal(word, ' ') | Equal(word, '\t') | Equal(word, '\n') | Equal(word, '\r');
}

constexpr uint64_t IdentifierBody(uint64_t word) {
  return Letters(word) | Digits(word) | Equal(word, '_');
}

// Sixteen bytes at a time first, as vectors of bytes, which GCC and Clang
// offer on every target (SSE2 on x86-64, SIMD or plain words elsewhere): a
// comparison of two sets every lane to all ones where it holds.
using Block = unsigned char __attribute__((vector_size(16)));
constexpr int32_t kBlockSize = sizeof(Block);

Block BlockAt(const unsigned char* p) {
  Block block;
  std::memcpy(&block, p, sizeof block);
  return block;
}

template <typename Lanes>
bool AllLanesSet(Lanes lanes) {
  uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return (halves[0] & halves[1]) == ~uint64_t{0};
}

auto DigitLanes(Block b) { return b - '0' < 10; }
auto LetterLanes(Block b) { return (b | 0x20) - 'a' < 26; }
auto WhitespaceLanes(Block b) { return (b == ' ') | (b == '\t') | (b == '\n') | (b == '\r'); }
auto IdentifierBodyLanes(Block b) { return LetterLanes(b) | DigitLanes(b) | (b == '_'); }

template <typename InClass>
int32_t WordRunEnd(const unsigned char* bytes, int32_t i, int32_t length, InClass in_class) {
  for (; length - i >= kWordSize; i += kWordSize) {
    const uint64_t outside = ~in_class(WordAt(bytes + i)) & kHighBits;
    if (outside != 0) return i + std::countr_zero(outside) / 8;
  }
  return i;
}

// The blocks wholly of the class, four at a time while they last, then the
// words. The tests are template arguments, so each loop is compiled with its
// own inline.
template <auto block_in_class, auto in_class>
int32_t BlockRunEnd(const unsigned char* bytes, int32_t i, int32_t length) {
  constexpr int32_t kFourBlocks = 4 * kBlockSize;
  for (; length - i >= kFourBlocks; i += kFourBlocks) {
    const unsigned char* p = bytes + i;
    const auto lanes = block_in_class(BlockAt(p)) & block_in_class(BlockAt(p + kBlockSize)) &
                       block_in_class(BlockAt(p + 2 * kBlockSize)) &
                       block_in_class(BlockAt(p + 3 * kBlockSize));
    if (!AllLanesSet(lanes)) break;
  }
  while (length - i >= kBlockSize && AllLanesSet(block_in_class(BlockAt(bytes + i)))) {
    i += kBlockSize;
  }
  return WordRunEnd(bytes, i, length, in_class);
}

// For classes no word test is written for: the bytes' classes share the bit.
int32_t TableRunEnd(const unsigned char* bytes, int32_t i, int32_t length, CharClass cls) {
  for (; length - i >= kWordSize; i += kWordSize) {
    uint8_t shared = cls;
    for (int k = 0; k < kWordSize; ++k) shared &= kCharClasses[bytes[i + k]];
    if (shared == 0) return i;
  }
  return i;
}

}  // namespace

ScanInput::ScanInput(std::string_view text)
    : text_(text.data()), length_(LengthOf(text.data(), Capped(text.size()))) {}

int32_t ScanInput::EndOfLongRun(int32_t i, CharClass cls) const {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text_);
  switch (cls) {
    case kDigit:
      i = BlockRunEnd<DigitLanes, Digits>(bytes, i, length_);
      break;
    case kLetter:
      i = BlockRunEnd<LetterLanes, Letters>(bytes, i, length_);
      break;
    case kWhitespace:
      i = BlockRunEnd<WhitespaceLanes, Whitespace>(bytes, i, length_);
      break;
    case kIdentifierBody:
      i = BlockRunEnd<IdentifierBodyLanes, IdentifierBody>(bytes, i, length_);
      break;
    default:
      i = TableRunEnd(bytes, i, length_, cls);
      break;
  }
  while (i < length_ && IsClass(bytes[i], cls)) ++i;
  return i;
}

}  // namespace kestrum::scan_detail
