// Data texts and what kestrum-cli prints for them, byte for byte.
#pragma once

#include <string_view>

namespace kestrum::cli_test {

// Texts that the command-line tests compare with the program's captured output and error text.
inline constexpr std::string_view MoreData = "more data needed for this kind of move\n";

// Positions 0, 10, 19, 27, 34.
inline constexpr std::string_view Example = "0\n10\n19\n27\n34\n";

// The steps are 10, 9, 8 and 7, so the friction is the mean of 0.9, 0.8889 and 0.875, about
// 0.88796.
inline constexpr std::string_view ExampleFrictionedCode =
    "[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\nX = 11.3404750823975\r\n"
    "\r\n[State Friction]\r\ntype = VelMul \r\ntrigger1 = 1\r\nX = 0.887962996959686\r\n";

// The velocity is 11, not 10, because -1 is added before the first step too: 11 - 1 = 10.
inline constexpr std::string_view ExampleAcceleratedCode =
    "[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = !animelemtime(0)\r\nX = 11\r\n"
    "\r\n[State Accel]\r\ntype = VelAdd \r\ntrigger1 = 1\r\nX = -1\r\n";

}  // namespace kestrum::cli_test
