// The exit statuses outside tools rely on.
#pragma once

namespace kestrum::cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitMoreData = 1;  // a data set had too few positions
inline constexpr int ExitFailure = 2;   // usage error, unreadable or damaged file, failed save

}  // namespace kestrum::cli
