// The bytes of an .adp document: its subfiles encoded and decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/subfile.h"

namespace kestrum {

// The layout is in document/adp_format.h.
std::string EncodeAdp(std::span<const Subfile> subfiles);
// The number of bytes EncodeAdp gives, without encoding.
std::uint64_t EncodedAdpSize(std::span<const Subfile> subfiles);

// Empty when the bytes are not a sound .adp document: a count below 1, a
// negative Length or one beyond the end, a text without its terminating NUL.
std::optional<std::vector<Subfile>> DecodeAdp(std::string_view bytes);

// False when the first adp::kStartSize bytes cannot begin a sound
// file of at most max_size bytes: too short, a count below 1 or more records
// than fit, a first Length below 1 or beyond the end.
bool AdpStartFits(std::string_view start, std::uint64_t max_size);

}  // namespace kestrum
