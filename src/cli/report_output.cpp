#include "cli/messages.h"
#include "cli/output.h"

namespace kestrum::cli {

std::string FormatReport(const TFitReport& report, const TOutputOptions& options) {
  switch (options.Format) {
    case TOutputFormat::Table:
      return TableOutput(report, options.NameMove);
    case TOutputFormat::Json:
      return JsonOutput(report, options.Axis);
    case TOutputFormat::Code:
      break;
  }
  return CodeOutput(report, options.Axis);
}

std::string SubfileBlock(std::size_t subfile, const std::optional<TFitReport>& report,
                         const TOutputOptions& options) {
  if (options.Format == TOutputFormat::Json) {
    return report ? JsonOutput(*report, options.Axis) : JsonError(MoreDataNeeded);
  }
  // Code is pasted into the engine's files, where ";" starts a comment.
  const std::string_view lineEnd = options.Format == TOutputFormat::Code ? "\r\n" : "\n";
  std::string out = subfile == 0 ? "" : std::string(lineEnd);
  out.append("; subfile ").append(std::to_string(subfile));
  if (!report) return out.append(": ").append(MoreDataNeeded).append(lineEnd);
  return out.append(lineEnd).append(FormatReport(*report, options));
}

}  // namespace kestrum::cli
