/*
 * Renders a fit in the format the options choose, either alone through FormatReport or as one
 * block of a document through AppendSubfileBlock. Both reach AppendReport, which appends to the
 * buffer it is given; only AppendSubfileBlock copes with a missing report.
 */
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/svg_output.h"
#include "motion/fit_plot.h"

namespace kestrum::cli {
namespace {

void AppendReport(std::string& out, const FitReport& report, const OutputOptions& options) {
  switch (options.format) {
    case OutputFormat::kTable:
      AppendTable(out, report, options.name_move);
      return;
    case OutputFormat::kJson:
      AppendJson(out, report, options.axis);
      return;
    case OutputFormat::kSvg:
      out += SvgOutput({PlotOfFit(report.positions, report.result, '.')});
      return;
    case OutputFormat::kCode:
      break;
  }
  out += report.result.code;
}

}  // namespace

std::string FormatReport(const FitReport& report, const OutputOptions& options) {
  std::string out;
  AppendReport(out, report, options);
  return out;
}

void AppendSubfileBlock(std::string& out, std::size_t subfile,
                        const std::optional<FitReport>& report, const OutputOptions& options) {
  // Neither JSON call is given the subfile number, so only the order of the calls ties a line to
  // its subfile.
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
  // The empty line leads a block instead of ending it, so output that starts at subfile 0 has no
  // blank line at either end from here.
  if (subfile != 0) out += line_end;
  out.append("; subfile ").append(std::to_string(subfile));
  if (!report) {
    // The heading and the message share one line, as in "; subfile 2: more data needed for this
    // kind of move".
    out.append(": ").append(kMoreDataNeeded).append(line_end);
    return;
  }
  out.append(line_end);
  AppendReport(out, *report, options);
}

}  // namespace kestrum::cli
