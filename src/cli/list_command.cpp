#include "cli/commands.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/position_reader.h"
#include "cli/text_lines.h"
#include "motion/real_format.h"

namespace kestrum::cli {

int RunList(const TListArgs& args) {
  const std::optional<std::vector<TSubfile>> subfiles = LoadDocument(args.Document);
  if (!subfiles) return ExitFailure;
  TPositionReader reader;
  std::string out;
  for (std::size_t i = 0; i < subfiles->size(); ++i) {
    const TSubfile& subfile = (*subfiles)[i];
    out.append(std::to_string(i)).append("\t");
    out.append(FormatInt(subfile.Index)).append("\t");
    out.append(MoveTypeName(subfile.MoveType)).append("\t");
    out.append(std::to_string(reader.Read(subfile.Text).size())).append("\t");
    out.append(FirstLine(DataText(subfile.Text))).append("\n");
  }
  Print(out);
  return ExitOk;
}

}  // namespace kestrum::cli
