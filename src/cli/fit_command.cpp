#include <utility>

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
Positions ReadWithWarning(std::string_view text, PositionReading reading,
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

// The fits of a document's subfiles, each with the move it is asked for.
class SubfileFits {
 public:
  explicit SubfileFits(const FitArgs& args) : args_(args) {}

  // The --move choice, or the one the subfile stores.
  MoveChoice ChoiceFor(const AdpRecordView& subfile) const {
    return args_.move.value_or(MoveChoice{false, StoredMoveType(subfile.move_type)});
  }

  // The positions, with their warnings headed by the subfile's number when
  // one is given.
  Positions Read(const AdpRecordView& subfile, std::optional<std::size_t> number) const {
    return ReadWithWarning(subfile.text, args_.reading, number);
  }
  // The same without the warnings, told before.
  Positions ReadAgain(const AdpRecordView& subfile) const {
    return ReadPositions(subfile.text, args_.reading);
  }

  std::optional<FitReport> Fit(const AdpRecordView& subfile, Positions positions) const {
    return FitPositions(std::move(positions), ChoiceFor(subfile), args_.output.axis, args_.options);
  }

 private:
  const FitArgs& args_;
};

// One panel each, written as each fit is made. The header's height comes
// first, from whether each subfile has enough data, which its count of
// positions tells without a fit; the warnings come with it, all before the
// document, as when it was written whole.
int PrintSvgOfEverySubfile(std::span<const AdpRecordView> subfiles, const SubfileFits& fits) {
  double height = 0;
  for (std::size_t i = 0; i < subfiles.size(); ++i) {
    const std::size_t count = fits.Read(subfiles[i], i).values.size();
    height += SvgPanelHeight(GivesReport(count, fits.ChoiceFor(subfiles[i])));
  }
  SvgWriter svg(height, Print);
  int status = kExitOk;
  for (std::size_t i = 0; i < subfiles.size(); ++i) {
    const std::optional<FitReport> report = fits.Fit(subfiles[i], fits.ReadAgain(subfiles[i]));
    if (report) {
      svg.Add(PlotOfFit(report->positions, report->result, '.', SubfileHeading(i)));
    } else {
      status = kExitMoreData;
      svg.Add(TitleOnlyPlot(SubfileHeading(i) + ": " + std::string(kMoreDataNeeded)));
    }
  }
  svg.Close();
  return status;
}

// Every subfile in its place, one block each, or one plot each in one
// document; a subfile without enough data is reported there and the rest go on.
int PrintEverySubfile(std::span<const AdpRecordView> subfiles, const OutputOptions& output,
                      const SubfileFits& fits) {
  if (output.format == OutputFormat::kSvg) return PrintSvgOfEverySubfile(subfiles, fits);
  int status = kExitOk;
  std::string block;  // one buffer for every block
  for (std::size_t i = 0; i < subfiles.size(); ++i) {
    const std::optional<FitReport> report = fits.Fit(subfiles[i], fits.Read(subfiles[i], i));
    if (!report) status = kExitMoreData;
    block.clear();
    AppendSubfileBlock(block, i, report, output);
    Print(block);
  }
  return status;
}

int FitDocument(const FitArgs& args) {
  const std::optional<AdpContents> document = LoadDocument(args.file);
  if (!document) return kExitFailure;
  const SubfileFits fits(args);
  if (args.subfile) {
    const AdpRecordView* subfile = SubfileAt(document->Records(), *args.subfile, args.file);
    if (!subfile) return kExitFailure;
    return PrintFit(fits.Fit(*subfile, fits.Read(*subfile, std::nullopt)), args.output);
  }
  return PrintEverySubfile(document->Records(), args.output, fits);
}

}  // namespace

int RunFit(const FitArgs& args) {
  return args.all || args.subfile ? FitDocument(args) : FitDataText(args);
}

}  // namespace kestrum::cli
