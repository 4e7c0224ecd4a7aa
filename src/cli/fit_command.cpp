#include "cli/commands.h"
#include "cli/console.h"
#include "cli/messages.h"
#include "cli/svg_output.h"
#include "motion/fit_plot.h"
#include "scan/read_positions.h"

namespace kestrum::cli {
namespace {

std::string SubfileHeading(std::size_t subfile) { return "subfile " + std::to_string(subfile); }

// The positions of a text, with a warning when the scan had to leave tokens
// out or the reading dropped fractions, headed by the subfile of a whole
// document's run; the heading is only built then.
Positions ReadWithWarning(const std::string& text, PositionReading reading,
                          std::optional<std::size_t> subfile) {
  Positions positions = ReadPositions(text, reading);
  if (positions.cut) {
    Complain(subfile ? SubfileHeading(*subfile) + ": " : "", CutWarning(positions.values.size()));
  }
  if (positions.fractions_cut) {
    Complain(subfile ? SubfileHeading(*subfile) + ": " : "", kFractionsCutWarning);
  }
  return positions;
}

int PrintFit(const std::optional<FitReport>& report, const OutputOptions& output) {
  if (!report) {
    Complain(kMoreDataNeeded);
    return kExitMoreData;
  }
  Print(FormatReport(*report, output));
  return kExitOk;
}

int FitDataText(const FitArgs& args) {
  const std::optional<std::string> bytes = LoadInput(args.file);
  if (!bytes) return kExitFailure;
  return PrintFit(FitPositions(ReadWithWarning(*bytes, args.reading, std::nullopt),
                               args.move.value_or(MoveChoice{}), args.output.axis, args.options),
                  args.output);
}

// Every subfile in its place, one plot each in one document, or one block
// each; a subfile without enough data is reported there and the rest go on.
template <typename FitSubfile>
int PrintEverySubfile(const std::vector<Subfile>& subfiles, const OutputOptions& output,
                      FitSubfile fit) {
  int status = kExitOk;
  std::vector<FitPlot> plots;
  std::string block;  // one buffer for every block
  for (std::size_t i = 0; i < subfiles.size(); ++i) {
    const std::optional<FitReport> report = fit(subfiles[i], i);
    if (!report) status = kExitMoreData;
    if (output.format != OutputFormat::kSvg) {
      block.clear();
      AppendSubfileBlock(block, i, report, output);
      Print(block);
    } else if (report) {
      plots.push_back(PlotOfFit(report->positions, report->result, '.', SubfileHeading(i)));
    } else {
      plots.push_back(TitleOnlyPlot(SubfileHeading(i) + ": " + std::string(kMoreDataNeeded)));
    }
  }
  if (output.format == OutputFormat::kSvg) Print(SvgOutput(plots));
  return status;
}

int FitDocument(const FitArgs& args) {
  const std::optional<std::vector<Subfile>> subfiles = LoadDocument(args.file);
  if (!subfiles) return kExitFailure;
  const auto fit = [&](const Subfile& subfile, std::optional<std::size_t> number) {
    const MoveChoice stored{false, StoredMoveType(subfile.move_type)};
    return FitPositions(ReadWithWarning(subfile.text, args.reading, number),
                        args.move.value_or(stored), args.output.axis, args.options);
  };
  if (args.subfile) {
    const Subfile* subfile = SubfileAt(*subfiles, *args.subfile, args.file);
    return subfile ? PrintFit(fit(*subfile, std::nullopt), args.output) : kExitFailure;
  }
  return PrintEverySubfile(*subfiles, args.output, fit);
}

}  // namespace

int RunFit(const FitArgs& args) {
  return args.all || args.subfile ? FitDocument(args) : FitDataText(args);
}

}  // namespace kestrum::cli
