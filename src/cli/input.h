// Reading the data texts and documents named on the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/subfile.h"

namespace kestrum::cli {

// "-" names standard input.
inline constexpr std::string_view kStandardInput = "-";

// A data text up to its first NUL, from a file, a pipe or standard input,
// after a warning when it held a NUL or is UTF-16; empty after the message
// "Can't open file: PATH" when it cannot be read, or "Input longer than
// 64 MiB: PATH" when it is longer.
std::optional<std::string> LoadInput(const std::string& path);

// The subfiles of a document from the same sources; empty after one of the
// same messages when it cannot be read, is damaged or a pipe gives more than
// 64 MiB, or "Document larger than 256 MiB: PATH" for a larger file.
std::optional<std::vector<Subfile>> LoadDocument(const std::string& path);

// The bytes of a sound document from the same sources, for walking its
// records in place; empty after the same messages.
std::optional<std::string> LoadDocumentBytes(const std::string& path);

// Subfile n of the document at path; null after a message when it has none such.
const Subfile* SubfileAt(const std::vector<Subfile>& subfiles, int64_t n,
                          const std::string& path);

// The data text ends at the first NUL byte.
std::string_view DataText(std::string_view bytes);

}  // namespace kestrum::cli
