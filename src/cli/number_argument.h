// Whole numbers on the command line.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrum::cli {

// Decimal digits after an optional minus sign, within the int64 range; no
// sign of plus, space, base prefix or separator.
std::optional<int64_t> ParseWholeNumber(std::string_view text);

// Refuses, as a usage error, an argument ParseWholeNumber does not take.
CLI::Validator WholeNumber();

}  // namespace kestrum::cli
