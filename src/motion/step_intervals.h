// What each written position stands for: the real positions that the maker's
// way of writing turns into the text that was recorded.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kestrum {

// How a position r was written to its last place u (1 for whole pixels, 0.01
// for two decimals).
enum class Recording {
  kRounded,    // to the nearest: [r - u/2, r + u/2]
  kTruncated,  // toward zero: [r, r + u) above 0, (r - u, r] below, (-u, u) at 0
  kFloored,    // down: [r, r + u)
};

// "rounded", "truncated", "floored", in the order of the values.
inline constexpr std::array<std::string_view, 3> kRecordingNames = {"rounded", "truncated",
                                                                    "floored"};
std::string_view RecordingName(Recording recording);
std::optional<Recording> ParseRecording(std::string_view name);

// The floats from `low` to `high` are the replayed positions that are written
// as recorded; none when low > high.
struct StepInterval {
  float low = 0;
  float high = 0;

  bool Contains(float position) const { return position >= low && position <= high; }
};

// One interval per position. Each position is as read: a whole number, or the
// double nearest the written decimal text, with `places` the decimals written
// for it (0 for whole pixels). Exact for up to 17 places and positions below
// 2^51 units; more places count as 17.
std::vector<StepInterval> StepIntervals(std::span<const double> positions,
                                        std::span<const int> places, Recording recording);

}  // namespace kestrum
