#include "motion/reproduced_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace kestrum {
namespace {

// Past this, a scale of 10^places no longer leaves whole numbers exact.
constexpr int kMostPlaces = 15;

// The decimal places of the shortest fixed text that reads back as value.
int DecimalPlaces(double value) {
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  const std::string_view text(buffer, static_cast<std::size_t>(end.ptr - buffer));
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return 0;
  return std::min(static_cast<int>(text.size() - point - 1), kMostPlaces);
}

bool Reproduces(double recorded, float replayed, PositionReading reading) {
  if (!std::isfinite(replayed)) return false;
  const double scale =
      reading == PositionReading::kDecimals ? std::pow(10.0, DecimalPlaces(recorded)) : 1.0;
  return std::round(static_cast<double>(replayed) * scale) == std::round(recorded * scale);
}

}  // namespace

std::vector<bool> ReproducedSteps(std::span<const double> recorded, std::span<const float> replay,
                                  PositionReading reading) {
  std::vector<bool> reproduced(recorded.size(), false);
  for (std::size_t k = 0; k < recorded.size() && k < replay.size(); ++k) {
    reproduced[k] = Reproduces(recorded[k], replay[k], reading);
  }
  return reproduced;
}

}  // namespace kestrum
