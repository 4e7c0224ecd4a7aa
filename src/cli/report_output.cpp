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

void AppendSubfileBlock(std::string& out, std::size_t subfile,
                        const std::optional<FitReport>& report, const OutputOptions& options) {
  if (options.format == OutputFormat::kJson) {
    out += report ? JsonOutput(*report, options.axis) : JsonError(kMoreDataNeeded);
    return;
  }
  // Code is pasted into the engine's files, where ";" starts a comment.
  const std::string_view line_end = options.format == OutputFormat::kCode ? "\r\n" : "\n";
  if (subfile != 0) out += line_end;
  out.append("; subfile ").append(std::to_string(subfile));
  if (!report) {
    out.append(": ").append(kMoreDataNeeded).append(line_end);
    return;
  }
  out.append(line_end).append(FormatReport(*report, options));
}

}  // namespace kestrum::cli
