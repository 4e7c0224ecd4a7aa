// The fixed texts of the command-line companion.
#pragma once

#include <string_view>

namespace kestrum::cli {

inline constexpr std::string_view MoreDataNeeded = "more data needed for this kind of move";
inline constexpr std::string_view CantOpenFile = "Can't open file: ";
inline constexpr std::string_view CantSaveToFile = "Can't save to file: ";
inline constexpr std::string_view FileExists = "File exists: ";
inline constexpr std::string_view kInputTooLong = "Input longer than 64 MiB: ";
inline constexpr std::string_view kWriteError = "kestrum-cli: write error: ";

}  // namespace kestrum::cli
