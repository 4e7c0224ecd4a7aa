// list and cat: what a document holds, printed without changing it.
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/messages.h"
#include "cli/text_lines.h"
#include "document/adp_records.h"
#include "text/real_format.h"
#include "scan/read_positions.h"

namespace kestrum::cli {
namespace {

// Lines gather to about this many bytes before they go out in one write to
// the output's buffer; a page or two, so the batch costs few page faults.
constexpr std::size_t kBatchSize = std::size_t{1} << 12;

void AppendLine(std::string& out, int32_t number, const AdpRecordView& record) {
  AppendInt(out, number);
  out += '\t';
  AppendInt(out, record.index);
  out += '\t';
  out.append(MoveTypeName(StoredMoveType(record.move_type))).append("\t");
  // The text's NUL follows it in the bytes.
  AppendInt(out, static_cast<int32_t>(CountPositions(record.text.data())));
  out += '\t';
  out.append(FirstLine(DataText(record.text))).append("\n");
}

}  // namespace

// The records are read where they stand in the file's bytes: no copy of a
// text, nor of the whole listing, is made.
int RunList(const ListArgs& args) {
  const std::optional<std::string> bytes = LoadDocumentBytes(args.document);
  if (!bytes) return kExitFailure;
  std::string batch;
  batch.reserve(2 * kBatchSize);
  int32_t number = 0;  // a document holds at most INT32_MAX subfiles
  ForEachAdpRecord(*bytes, [&batch, &number](const AdpRecordView& record) {
    AppendLine(batch, number++, record);
    if (batch.size() < kBatchSize) return;
    Print(batch);
    batch.clear();
  });
  Print(batch);
  return kExitOk;
}

int RunCat(const CatArgs& args) {
  const std::optional<std::vector<Subfile>> subfiles = LoadDocument(args.document);
  if (!subfiles) return kExitFailure;
  const Subfile* subfile = SubfileAt(*subfiles, args.subfile, args.document);
  if (!subfile) return kExitFailure;
  Print(subfile->text);
  return kExitOk;
}

}  // namespace kestrum::cli
