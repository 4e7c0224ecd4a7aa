#include "cli/commands.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/text_lines.h"
#include "motion/real_format.h"
#include "scan/read_positions.h"

namespace kestrum::cli {

// Line by line through one buffer: the output's own buffer takes them, and
// no copy of the whole listing is built first.
int RunList(const ListArgs& args) {
  const std::optional<std::vector<Subfile>> subfiles = LoadDocument(args.document);
  if (!subfiles) return kExitFailure;
  std::string line;
  for (std::size_t i = 0; i < subfiles->size(); ++i) {
    const Subfile& subfile = (*subfiles)[i];
    line.clear();
    AppendInt(line, static_cast<int32_t>(i));  // a document holds at most INT32_MAX subfiles
    line += '\t';
    AppendInt(line, subfile.index);
    line += '\t';
    line.append(MoveTypeName(subfile.move_type)).append("\t");
    AppendInt(line, static_cast<int32_t>(ReadPositions(subfile.text).size()));
    line += '\t';
    line.append(FirstLine(DataText(subfile.text))).append("\n");
    Print(line);
  }
  return kExitOk;
}

}  // namespace kestrum::cli
