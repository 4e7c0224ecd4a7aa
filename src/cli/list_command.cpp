#include "cli/commands.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/text_lines.h"
#include "motion/real_format.h"
#include "scan/read_positions.h"

namespace kestrum::cli {

int RunList(const ListArgs& args) {
  const std::optional<std::vector<Subfile>> subfiles = LoadDocument(args.document);
  if (!subfiles) return kExitFailure;
  std::string out;
  for (std::size_t i = 0; i < subfiles->size(); ++i) {
    const Subfile& subfile = (*subfiles)[i];
    out.append(std::to_string(i)).append("\t");
    out.append(FormatInt(subfile.index)).append("\t");
    out.append(MoveTypeName(subfile.move_type)).append("\t");
    out.append(std::to_string(ReadPositions(subfile.text).size())).append("\t");
    out.append(FirstLine(DataText(subfile.text))).append("\n");
  }
  Print(out);
  return kExitOk;
}

}  // namespace kestrum::cli
