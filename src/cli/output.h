// The ways a fit is printed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/fit_report.h"

namespace kestrum::cli {

enum class OutputFormat { kCode, kTable, kJson, kSvg };

struct OutputOptions {
  OutputFormat format = OutputFormat::kCode;
  std::string axis = "X";
  bool name_move = false;  // the table names the move type it chose
};

// Each output appends to out, so that a whole document's blocks share one
// buffer.

// The results, the deviation and the step grid row for row; LF line endings.
// A best fit names its method and says how many steps it reproduces.
void AppendTable(std::string& out, const FitReport& report, bool name_move);

// One line holding one object.
void AppendJson(std::string& out, const FitReport& report, std::string_view axis);
void AppendJsonError(std::string& out, std::string_view message);

// The report in the chosen format; code has CR LF line endings.
std::string FormatReport(const FitReport& report, const OutputOptions& options);

// Appends subfile N of a whole document, fitted or without enough data (no
// report). Code and table blocks begin with a "; subfile N" line and, after
// the first, with an empty line; JSON gives one line per subfile. Not for SVG,
// whose plots share one document.
void AppendSubfileBlock(std::string& out, std::size_t subfile,
                        const std::optional<FitReport>& report, const OutputOptions& options);

}  // namespace kestrum::cli
