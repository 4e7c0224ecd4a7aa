// The fixed texts of the command-line companion.
#pragma once

#include <string_view>

namespace kestrum::cli {

inline constexpr std::string_view kMoreDataNeeded = "more data needed for this kind of move";
inline constexpr std::string_view kCantOpenFile = "Can't open file: ";
inline constexpr std::string_view kCantSaveToFile = "Can't save to file: ";
inline constexpr std::string_view kFileExists = "File exists: ";
inline constexpr std::string_view kInputTooLong = "Input longer than 64 MiB: ";
inline constexpr std::string_view kWriteError = "kestrum-cli: write error: ";

}  // namespace kestrum::cli
