/*
 * Reads a whole argument as an int64, and wraps the same test as a CLI11 validator so that
 * checking and reading agree.
 */
#include "cli/number_argument.h"

#include <charconv>
#include <string>

namespace kestrum::cli {

std::optional<int64_t> ParseWholeNumber(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use: "12x" yields 12 with stop short of end,
  // and is refused.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

CLI::Validator WholeNumber() {
  return CLI::Validator(
      [](const std::string& text) {
        // CLI11 takes an empty string as success and other text as the error.
        return ParseWholeNumber(text) ? std::string() : "not a whole number in range: " + text;
      },
      "");
}

}  // namespace kestrum::cli
