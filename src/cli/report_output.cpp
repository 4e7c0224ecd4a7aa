#include "cli/messages.h"
#include "cli/output.h"
#include "cli/svg_output.h"

namespace kestrum::cli {
namespace {

template <typename Step>
std::string Format(const BasicFitReport<Step>& report, const OutputOptions& options) {
  switch (options.format) {
    case OutputFormat::kTable:
      return TableOutput(report, options.name_move);
    case OutputFormat::kJson:
      return JsonOutput(report, options.axis);
    case OutputFormat::kSvg:
      return SvgOutput({PlotOf(report, "")});
    case OutputFormat::kCode:
      break;
  }
  return CodeOutput(report);
}

template <typename Step>
void AppendBlock(std::string& out, std::size_t subfile,
                 const std::optional<BasicFitReport<Step>>& report, const OutputOptions& options) {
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

}  // namespace

std::string FormatReport(const FitReport& report, const OutputOptions& options) {
  return Format(report, options);
}

std::string FormatReport(const DecimalFitReport& report, const OutputOptions& options) {
  return Format(report, options);
}

void AppendSubfileBlock(std::string& out, std::size_t subfile,
                        const std::optional<FitReport>& report, const OutputOptions& options) {
  AppendBlock(out, subfile, report, options);
}

void AppendSubfileBlock(std::string& out, std::size_t subfile,
                        const std::optional<DecimalFitReport>& report,
                        const OutputOptions& options) {
  AppendBlock(out, subfile, report, options);
}

}  // namespace kestrum::cli
