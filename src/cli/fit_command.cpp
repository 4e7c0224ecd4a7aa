#include "cli/commands.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "scan/read_positions.h"

namespace kestrum::cli {
namespace {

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
  return PrintFit(
      FitPositions(ReadPositions(*bytes), args.move.value_or(MoveChoice{}), args.output.axis),
      args.output);
}

int FitDocument(const FitArgs& args) {
  const std::optional<std::vector<Subfile>> subfiles = LoadDocument(args.file);
  if (!subfiles) return kExitFailure;
  const auto fit = [&](const Subfile& subfile) {
    return FitPositions(ReadPositions(subfile.text),
                        args.move.value_or(MoveChoice{false, subfile.move_type}),
                        args.output.axis);
  };
  if (args.subfile) {
    const Subfile* subfile = SubfileAt(*subfiles, *args.subfile, args.file);
    return subfile ? PrintFit(fit(*subfile), args.output) : kExitFailure;
  }
  // A subfile without enough data is reported in its place; the rest go on.
  // The blocks leave in large writes.
  constexpr std::size_t kWriteSize = 1 << 16;
  int status = kExitOk;
  std::string out;
  out.reserve(2 * kWriteSize);
  for (std::size_t i = 0; i < subfiles->size(); ++i) {
    const std::optional<FitReport> report = fit((*subfiles)[i]);
    if (!report) status = kExitMoreData;
    AppendSubfileBlock(out, i, report, args.output);
    if (out.size() >= kWriteSize) {
      Print(out);
      out.clear();
    }
  }
  Print(out);
  return status;
}

}  // namespace

int RunFit(const FitArgs& args) {
  return args.all || args.subfile ? FitDocument(args) : FitDataText(args);
}

}  // namespace kestrum::cli
