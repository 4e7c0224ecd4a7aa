// The fixed texts and the exit statuses of the command-line companion.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrum::cli {

// The exit statuses outside tools rely on.
inline constexpr int kExitOk = 0;
inline constexpr int kExitMoreData = 1;  // a data set had too few positions
inline constexpr int kExitFailure = 2;   // usage error, unreadable or damaged file, failed save

inline constexpr std::string_view kMoreDataNeeded = "more data needed for this kind of move";
inline constexpr std::string_view kCantOpenFile = "Can't open file: ";
inline constexpr std::string_view kCantSaveToFile = "Can't save to file: ";
inline constexpr std::string_view kFileExists = "File exists: ";
inline constexpr std::string_view kInputTooLong = "Input longer than 64 MiB: ";
inline constexpr std::string_view kDocumentTooLarge = "Document larger than 256 MiB: ";
inline constexpr std::string_view kOldBytesKept = "The old document is kept in: ";
inline constexpr std::string_view kWriteError = "kestrum-cli: write error: ";
inline constexpr std::string_view kSavedDespite = "; the document was saved: ";

// On standard error when a data text is not 8-bit text throughout.
inline constexpr std::string_view kNulWarning =
    "warning: the data text ends at its first NUL byte: ";
inline constexpr std::string_view kUtf16Warning =
    "warning: the data text is UTF-16 (it starts with a byte-order mark), "
    "read as 8-bit text up to its first NUL byte: ";

// On standard error when a data text holds more tokens than a scan keeps.
inline std::string CutWarning(std::size_t positions) {
  return "warning: the data holds more tokens than the scanner keeps; " +
         std::to_string(positions) + " positions were read and the rest was cut";
}

// On standard error when whole-pixel reading dropped the fractions a data
// text was written with.
inline constexpr std::string_view kFractionsCutWarning =
    "warning: the data holds fractions, which whole-pixel reading cuts; --decimals reads them";

}  // namespace kestrum::cli
