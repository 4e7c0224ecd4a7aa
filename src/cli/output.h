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

// The state-controller text, CR LF line endings.
std::string CodeOutput(const FitReport& report);
std::string CodeOutput(const DecimalFitReport& report);

// The results, the deviation and the step grid row for row; LF line endings.
// A best fit names its method.
std::string TableOutput(const FitReport& report, bool name_move);
std::string TableOutput(const DecimalFitReport& report, bool name_move);

// One line holding one object.
std::string JsonOutput(const FitReport& report, std::string_view axis);
std::string JsonOutput(const DecimalFitReport& report, std::string_view axis);
std::string JsonError(std::string_view message);

std::string FormatReport(const FitReport& report, const OutputOptions& options);
std::string FormatReport(const DecimalFitReport& report, const OutputOptions& options);

// Appends subfile N of a whole document, fitted or without enough data (no
// report). Code and table blocks begin with a "; subfile N" line and, after
// the first, with an empty line; JSON gives one line per subfile. Not for SVG,
// whose plots share one document.
void AppendSubfileBlock(std::string& out, std::size_t subfile,
                        const std::optional<FitReport>& report, const OutputOptions& options);
void AppendSubfileBlock(std::string& out, std::size_t subfile,
                        const std::optional<DecimalFitReport>& report,
                        const OutputOptions& options);

}  // namespace kestrum::cli
