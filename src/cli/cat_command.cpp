#include "cli/commands.h"
#include "cli/console.h"
#include "cli/exit_status.h"

namespace kestrum::cli {

int RunCat(const TCatArgs& args) {
  const std::optional<std::vector<TSubfile>> subfiles = LoadDocument(args.Document);
  if (!subfiles) return ExitFailure;
  const TSubfile* subfile = SubfileAt(*subfiles, args.Subfile, args.Document);
  if (!subfile) return ExitFailure;
  Print(subfile->Text);
  return ExitOk;
}

}  // namespace kestrum::cli
