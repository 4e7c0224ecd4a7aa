#include "cli/commands.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/text_lines.h"
#include "document/positions_records.h"
#include "motion/real_format.h"
#include "scan/read_positions.h"

namespace kestrum::cli {

// The records are read where they stand in the file's bytes, and each line
// goes straight to the output's own buffer: no copy of a text or of the
// whole listing is made.
int RunList(const ListArgs& args) {
  const std::optional<std::string> bytes = LoadDocumentBytes(args.document);
  if (!bytes) return kExitFailure;
  std::string line;
  int32_t number = 0;  // a document holds at most INT32_MAX subfiles
  ForEachRecord(*bytes, [&line, &number](const RecordView& record) {
    line.clear();
    AppendInt(line, number++);
    line += '\t';
    AppendInt(line, record.index);
    line += '\t';
    line.append(MoveTypeName(record.move_type)).append("\t");
    // The text's NUL follows it in the bytes.
    AppendInt(line, static_cast<int32_t>(CountPositions(record.text.data())));
    line += '\t';
    line.append(FirstLine(DataText(record.text))).append("\n");
    Print(line);
  });
  return kExitOk;
}

}  // namespace kestrum::cli
