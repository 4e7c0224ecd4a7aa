/*
 * Produces random texts of numbers from a seed. Next chooses the kind: 15 in 20 are recordings, 3
 * are edge cases, half of them with a recording appended, and 2 are loose bytes. All of them draw
 * from the one engine, so each text depends on the draws before it. The standard fixes the
 * engine's numbers but not those of uniform_real_distribution, so another standard library may
 * give other texts for the same seed.
 */
#include "data_texts.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace kestrum::cli_test {
namespace {

using namespace std::string_view_literals;

// "\r\n" stands twice to be drawn twice as often. Recording draws an index below 6, the size of
// this array.
constexpr std::array<std::string_view, 6> kSeparators = {"\n", "\r\n", "\r\n", " ", ", ", "\t"};

// Texts a scan must get right: signs, cut fractions, exponents, overflow,
// NUL and Ctrl-Z, UTF-8 and Windows-1252 bytes, words between the numbers.
constexpr std::array<std::string_view, 24> kEdgeCases = {
    ""sv,
    "5"sv,
    "-0\n-0\n"sv,
    "+5\n+9\n+12\n"sv,
    "99999999999\n-99999999999\n4294967297\n"sv,
    "1e5\n2e5\n3E5\n"sv,
    ".5\n1.\n1.5\n2.25\n"sv,
    "1,5\n2,5\n3,5\n"sv,
    "0\n10\n\0"
    "19\n27\n"sv,
    "0\n10\n\x1A"
    "19\n27\n34\n"sv,
    "x: 0\nx: 10\nx: 19\nx: 27\n"sv,
    "pos\t0\tpos\t11\tpos\t20\n"sv,
    "\xE6\x97\xA5 0\n\xE6\x97\xA5 8\n\xE6\x97\xA5 15\n"sv,
    "\xC9t\xE9 0 \xE0 7 \xE0 13\n"sv,
    "00000000000000000000000000012\n24\n"sv,
    "3.999999999999999999999\n7.0000000000000000001\n"sv,
    "--5\n-+6\n+-7\n"sv,
    "1-2-3-4-5"sv,
    "0\r\r\n12\r\r\n22\r\r\n30\r\r\n"sv,
    "0.000001\n0.000003\n0.000004\n"sv,
    "340282346638528859811704183484516925440\n0\n"sv,
    "1.4e-45\n2.8e-45\n"sv,
    "-2147483648\n2147483647\n"sv,
    "\n\n\n"sv,
};

void AppendNumber(std::string& text, long long whole) { text += std::to_string(whole); }

}  // namespace

std::string DataTexts::Next() {
  const int kind = Below(20);
  if (kind < 15) return Recording();
  if (kind < 18) return EdgeCase();
  return LooseBytes();
}

// Single precision steps, as the engine moves: positions written whole (cut
// as its debug display shows them, or rounded), or with a few decimals.
std::string DataTexts::Recording() {
  // 0 is friction, 1 acceleration, and 2 leaves the velocity constant.
  const int move = Below(3);
  // One in 25 is long, 1200 to 1399 steps; the others have 1 to 90.
  const int steps = Below(25) == 0 ? 1200 + Below(200) : 1 + Below(90);
  float position = static_cast<float>(Below(1001) - 500);
  float velocity = Between(-25.0f, 25.0f);
  const float acceleration = Between(-1.5f, 1.5f);
  const float friction = Between(0.55f, 0.999f);
  const int style = Below(4);
  const int decimals = 1 + Below(4);
  const std::string_view separator = kSeparators[static_cast<std::size_t>(Below(6))];
  const bool jitter = Below(6) == 0;
  std::string text = Below(8) == 0 ? "positions of the slide\n" : "";
  for (int step = 0; step < steps; ++step) {
    // Jitter shifts only the number written, by at most one, and never adds up in the position.
    const float shown = position + (jitter ? static_cast<float>(Below(3) - 1) : 0.0f);
    if (style == 0 || style == 1) {
      // The cast cuts toward zero: -7.8 is written -7 here but -8 by llround below.
      AppendNumber(text, static_cast<long long>(shown));
    } else if (style == 2) {
      AppendNumber(text, std::llround(shown));
    } else {
      char digits[64];
      std::snprintf(digits, sizeof digits, "%.*f", decimals, static_cast<double>(shown));
      text += digits;
    }
    text += separator;
    // The position moves before the velocity changes: from 0 at velocity 10 and friction 0.9 come
    // 0, 10, 19, 27.1.
    position += velocity;
    if (move == 0) velocity *= friction;
    if (move == 1) velocity += acceleration;
  }
  // Cuts one character, not one separator, so "\r\n" leaves a lone "\r".
  if (Below(5) == 0) text.pop_back();
  return text;
}

std::string DataTexts::EdgeCase() {
  std::string text(
      kEdgeCases[static_cast<std::size_t>(Below(static_cast<int>(kEdgeCases.size())))]);
  if (Below(2) == 0) text += Recording();
  return text;
}

// Mostly what numbers are made of, so that tokens form and break.
std::string DataTexts::LooseBytes() {
  static constexpr std::string_view kPieces = "0123456789-+.,eE \n\r\t";
  const int size = Below(200);
  std::string text;
  for (int i = 0; i < size; ++i) {
    // One byte in four is drawn from all 256 values, NUL included.
    text += Below(4) == 0
                ? static_cast<char>(Below(256))
                : kPieces[static_cast<std::size_t>(Below(static_cast<int>(kPieces.size())))];
  }
  return text;
}

}  // namespace kestrum::cli_test
