// The names of the temporaries a save writes beside its target: a hidden
// prefix and eight hex digits, by which a later save knows a stray.
#pragma once

#include <string>
#include <string_view>

namespace kestrum {

inline constexpr std::string_view kTemporaryPrefix = ".kestrum-save-";

// A name not yet tried, at random.
std::string RandomTemporaryName();

bool IsTemporaryName(std::string_view name);

}  // namespace kestrum
