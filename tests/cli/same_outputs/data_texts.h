// Random data texts as makers write them, and the odd bytes they should not.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace kestrum::cli_test {

class DataTexts {
 public:
  explicit DataTexts(std::uint32_t seed) : random_(seed) {}

  // Mostly recordings of a moving object in one of the ways a maker writes
  // them down; now and then edge cases and loose bytes.
  std::string Next();

 private:
  std::string Recording();
  std::string EdgeCase();
  std::string LooseBytes();

  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  float Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }

  std::mt19937 random_;
};

}  // namespace kestrum::cli_test
