/*
 * Prints one subfile's text with no newline added; a failed load or lookup ends with kExitFailure
 * before anything is printed.
 */
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/exit_status.h"

namespace kestrum::cli {

int RunCat(const CatArgs& args) {
  const std::optional<std::vector<Subfile>> subfiles = LoadDocument(args.document);
  if (!subfiles) return kExitFailure;
  const Subfile* subfile = SubfileAt(*subfiles, args.subfile, args.document);
  if (!subfile) return kExitFailure;
  Print(subfile->text);
  return kExitOk;
}

}  // namespace kestrum::cli
