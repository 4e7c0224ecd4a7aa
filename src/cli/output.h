// The three ways a fit is printed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/fit_report.h"

namespace kestrum::cli {

enum class TOutputFormat { Code, Table, Json };

struct TOutputOptions {
  TOutputFormat Format = TOutputFormat::Code;
  std::string Axis = "X";
  bool NameMove = false;  // the table names the move type it chose
};

// The state-controller text, CR LF line endings.
std::string CodeOutput(const TFitReport& report, std::string_view axis);

// The results, the deviation and the step grid row for row; LF line endings.
std::string TableOutput(const TFitReport& report, bool nameMove);

// One line holding one object.
std::string JsonOutput(const TFitReport& report, std::string_view axis);
std::string JsonError(std::string_view message);

std::string FormatReport(const TFitReport& report, const TOutputOptions& options);

// Subfile N of a whole document, fitted or without enough data (no report).
// Code and table blocks begin with a "; subfile N" line and, after the
// first, with an empty line; JSON gives one line per subfile.
std::string SubfileBlock(std::size_t subfile, const std::optional<TFitReport>& report,
                         const TOutputOptions& options);

}  // namespace kestrum::cli
