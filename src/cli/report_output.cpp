#include "cli/messages.h"
#include "cli/output.h"
#include "cli/svg_output.h"

namespace kestrum::cli {
namespace {

template <typename Step>
void AppendReport(std::string& out, const BasicFitReport<Step>& report,
                  const OutputOptions& options) {
  switch (options.format) {
    case OutputFormat::kTable:
      AppendTable(out, report, options.name_move);
      return;
    case OutputFormat::kJson:
      AppendJson(out, report, options.axis);
      return;
    case OutputFormat::kSvg:
      out += SvgOutput({PlotOf(report, "")});
      return;
    case OutputFormat::kCode:
      break;
  }
  AppendCode(out, report);
}

template <typename Step>
std::string Format(const BasicFitReport<Step>& report, const OutputOptions& options) {
  std::string out;
  AppendReport(out, report, options);
  return out;
}

template <typename Step>
void AppendBlock(std::string& out, std::size_t subfile,
                 const std::optional<BasicFitReport<Step>>& report, const OutputOptions& options) {
  if (options.format == OutputFormat::kJson) {
    if (report) {
      AppendJson(out, *report, options.axis);
    } else {
      AppendJsonError(out, kMoreDataNeeded);
    }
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
  out.append(line_end);
  AppendReport(out, *report, options);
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
