// The byte layout of the binary ".adp" positions file. Every integer is a
// 32-bit little-endian two's-complement value.
//
//   offset 0     record count, at least 1
//   offset 4     kFillerSize filler bytes kFillerByte
//   offset 128   the records, one after the other:
//                  +0  index      +4  move type      +8  length
//                  +12 length bytes of text, the last of them a NUL
#pragma once

#include <cstddef>

namespace kestrum::adp {

inline constexpr std::size_t kIntSize = 4;
inline constexpr std::size_t kHeaderSize = 128;
inline constexpr std::size_t kFillerSize = kHeaderSize - kIntSize;
inline constexpr char kFillerByte = 0x2A;

inline constexpr std::size_t kIndexOffset = 0;
inline constexpr std::size_t kMoveTypeOffset = 4;
inline constexpr std::size_t kLengthOffset = 8;
inline constexpr std::size_t kRecordHeaderSize = 12;

// The header and the first record's three integers: enough to tell whether
// the rest is worth reading.
inline constexpr std::size_t kStartSize = kHeaderSize + kRecordHeaderSize;

}  // namespace kestrum::adp
