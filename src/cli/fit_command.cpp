#include "cli/commands.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "cli/position_reader.h"

namespace kestrum::cli {
namespace {

int PrintFit(const std::optional<TFitReport>& report, const TOutputOptions& output) {
  if (!report) {
    Complain(MoreDataNeeded);
    return ExitMoreData;
  }
  Print(FormatReport(*report, output));
  return ExitOk;
}

int FitDataText(const TFitArgs& args) {
  const std::optional<std::string> bytes = LoadInput(args.File);
  if (!bytes) return ExitFailure;
  TPositionReader reader;
  return PrintFit(FitPositions(reader.Read(*bytes), args.Move.value_or(TMoveChoice{})),
                  args.Output);
}

int FitDocument(const TFitArgs& args) {
  const std::optional<std::vector<TSubfile>> subfiles = LoadDocument(args.File);
  if (!subfiles) return ExitFailure;
  TPositionReader reader;
  const auto fit = [&](const TSubfile& subfile) {
    return FitPositions(reader.Read(subfile.Text),
                        args.Move.value_or(TMoveChoice{false, subfile.MoveType}));
  };
  if (args.Subfile) {
    const TSubfile* subfile = SubfileAt(*subfiles, *args.Subfile, args.File);
    return subfile ? PrintFit(fit(*subfile), args.Output) : ExitFailure;
  }
  // A subfile without enough data is reported in its place; the rest go on.
  int status = ExitOk;
  for (std::size_t i = 0; i < subfiles->size(); ++i) {
    const std::optional<TFitReport> report = fit((*subfiles)[i]);
    if (!report) status = ExitMoreData;
    Print(SubfileBlock(i, report, args.Output));
  }
  return status;
}

}  // namespace

int RunFit(const TFitArgs& args) {
  return args.All || args.Subfile ? FitDocument(args) : FitDataText(args);
}

}  // namespace kestrum::cli
