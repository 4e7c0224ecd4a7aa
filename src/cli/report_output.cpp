#include "cli/messages.h"
#include "cli/output.h"

namespace kestrum::cli {

std::string FormatReport(const FitReport& report, const OutputOptions& options) {
  switch (options.format) {
    case OutputFormat::kTable:
      return TableOutput(report, options.name_move);
    case OutputFormat::kJson:
      return JsonOutput(report, options.axis);
    case OutputFormat::kCode:
      break;
  }
  return CodeOutput(report);
}

std::string SubfileBlock(std::size_t subfile, const std::optional<FitReport>& report,
                         const OutputOptions& options) {
  if (options.format == OutputFormat::kJson) {
    return report ? JsonOutput(*report, options.axis) : JsonError(kMoreDataNeeded);
  }
  // Code is pasted into the engine's files, where ";" starts a comment.
  const std::string_view line_end = options.format == OutputFormat::kCode ? "\r\n" : "\n";
  std::string out = subfile == 0 ? "" : std::string(line_end);
  out.append("; subfile ").append(std::to_string(subfile));
  if (!report) return out.append(": ").append(kMoreDataNeeded).append(line_end);
  return out.append(line_end).append(FormatReport(*report, options));
}

}  // namespace kestrum::cli
