// A slide made with V 14.118 and friction 0.85 in the engine's arithmetic,
// recorded as truncated pixels: the classic averages land 10.6 px off.
#pragma once

namespace kestrum {

inline constexpr const char* kRecordedSlide =
    "0\r\n12\r\n22\r\n30\r\n38\r\n44\r\n49\r\n54\r\n58\r\n"
    "61\r\n64\r\n66\r\n68\r\n70\r\n71\r\n73\r\n74";

}  // namespace kestrum
