// list and cat: what a document holds, printed without changing it.
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/messages.h"
#include "cli/text_lines.h"
#include "scan/read_positions.h"
#include "text/real_format.h"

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
  AppendInt(out, static_cast<int32_t>(CountPositions(record.text)));
  out += '\t';
  out.append(FirstLine(DataText(record.text))).append("\n");
}

}  // namespace

// The records are read where they stand in the file's bytes: no copy of a
// text, nor of the whole listing, is made.
int RunList(const ListArgs& args) {
  const std::optional<AdpContents> document = LoadDocument(args.document);
  if (!document) return kExitFailure;
  std::string batch;
  batch.reserve(2 * kBatchSize);
  int32_t number = 0;  // a document holds at most INT32_MAX subfiles
  for (const AdpRecordView& record : document->Records()) {
    AppendLine(batch, number++, record);
    if (batch.size() < kBatchSize) continue;
    Print(batch);
    batch.clear();
  }
  Print(batch);
  return kExitOk;
}

int RunCat(const CatArgs& args) {
  const std::optional<AdpContents> document = LoadDocument(args.document);
  if (!document) return kExitFailure;
  const AdpRecordView* subfile = SubfileAt(document->Records(), args.subfile, args.document);
  if (!subfile) return kExitFailure;
  Print(subfile->text);
  return kExitOk;
}

}  // namespace kestrum::cli
