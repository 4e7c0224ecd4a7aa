// The exit statuses outside tools rely on.
#pragma once

namespace kestrum::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitMoreData = 1;  // a data set had too few positions
inline constexpr int kExitFailure = 2;   // usage error, unreadable or damaged file, failed save

}  // namespace kestrum::cli
