#include "cli/commands.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "cli/svg_output.h"
#include "scan/read_positions.h"

namespace kestrum::cli {
namespace {

template <typename Step>
std::vector<Step> Read(const std::string& text, bool& cut);

template <>
std::vector<int32_t> Read(const std::string& text, bool& cut) {
  return ReadPositions(text, cut);
}

template <>
std::vector<double> Read(const std::string& text, bool& cut) {
  return ReadDecimalPositions(text, cut);
}

std::string SubfileHeading(std::size_t subfile) { return "subfile " + std::to_string(subfile); }

// The positions of a text, with a warning when the scan had to leave tokens
// out, headed by the subfile of a whole document's run; the heading is only
// built then.
template <typename Step>
std::vector<Step> ReadWithWarning(const std::string& text, std::optional<std::size_t> subfile) {
  bool cut = false;
  std::vector<Step> positions = Read<Step>(text, cut);
  if (cut) Complain(subfile ? SubfileHeading(*subfile) + ": " : "", CutWarning(positions.size()));
  return positions;
}

template <typename Step>
int PrintFit(const std::optional<BasicFitReport<Step>>& report, const OutputOptions& output) {
  if (!report) {
    Complain(kMoreDataNeeded);
    return kExitMoreData;
  }
  Print(FormatReport(*report, output));
  return kExitOk;
}

template <typename Step>
int FitDataText(const FitArgs& args) {
  const std::optional<std::string> bytes = LoadInput(args.file);
  if (!bytes) return kExitFailure;
  return PrintFit(FitPositions(ReadWithWarning<Step>(*bytes, std::nullopt),
                               args.move.value_or(MoveChoice{}), args.output.axis, args.options),
                  args.output);
}

// Every subfile in its place, one plot each in one document, or one block
// each; a subfile without enough data is reported there and the rest go on.
template <typename Step, typename FitSubfile>
int PrintEverySubfile(const std::vector<Subfile>& subfiles, const OutputOptions& output,
                      FitSubfile fit) {
  int status = kExitOk;
  std::vector<SvgPlot> plots;
  std::string block;  // one buffer for every block
  for (std::size_t i = 0; i < subfiles.size(); ++i) {
    const std::optional<BasicFitReport<Step>> report = fit(subfiles[i], i);
    if (!report) status = kExitMoreData;
    if (output.format != OutputFormat::kSvg) {
      block.clear();
      AppendSubfileBlock(block, i, report, output);
      Print(block);
    } else if (report) {
      plots.push_back(PlotOf(*report, SubfileHeading(i)));
    } else {
      plots.push_back({SubfileHeading(i) + ": " + std::string(kMoreDataNeeded), {}, {}});
    }
  }
  if (output.format == OutputFormat::kSvg) Print(SvgOutput(plots));
  return status;
}

template <typename Step>
int FitDocument(const FitArgs& args) {
  const std::optional<std::vector<Subfile>> subfiles = LoadDocument(args.file);
  if (!subfiles) return kExitFailure;
  const auto fit = [&](const Subfile& subfile, std::optional<std::size_t> number) {
    return FitPositions(ReadWithWarning<Step>(subfile.text, number),
                        args.move.value_or(MoveChoice{false, subfile.move_type}), args.output.axis,
                        args.options);
  };
  if (args.subfile) {
    const Subfile* subfile = SubfileAt(*subfiles, *args.subfile, args.file);
    return subfile ? PrintFit(fit(*subfile, std::nullopt), args.output) : kExitFailure;
  }
  return PrintEverySubfile<Step>(*subfiles, args.output, fit);
}

template <typename Step>
int Fit(const FitArgs& args) {
  return args.all || args.subfile ? FitDocument<Step>(args) : FitDataText<Step>(args);
}

}  // namespace

int RunFit(const FitArgs& args) {
  return args.options.decimal_positions ? Fit<double>(args) : Fit<int32_t>(args);
}

}  // namespace kestrum::cli
