#include <filesystem>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/messages.h"
#include "cli/text_lines.h"
#include "document/adp_codec.h"
#include "document/adp_input.h"
#include "files/safe_file.h"
#include "files/utf8_path.h"

namespace kestrum::cli {
namespace {

// A dangling symbolic link counts: saving would write through it. Checked
// before the texts are read, and again, in one step, when the file is named.
bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(Utf8Path(path), error));
}

// As the window stores its memo: lines separated by CR LF.
Subfile StoredSubfile(std::string_view bytes, MoveType move, int32_t index) {
  std::string text = WithCrLf(DataText(bytes));
  const auto length = static_cast<int32_t>(text.size() + 1);
  return Subfile{length, move, index, std::move(text)};
}

// With no text files: what a new window saves at once, its default subfile
// stored as subfile 0.
std::optional<std::vector<Subfile>> LoadSubfiles(const NewArgs& args) {
  std::vector<Subfile> subfiles;
  if (args.text_files.empty()) subfiles.push_back(Subfile{.move_type = args.move, .index = 0});
  for (const std::string& path : args.text_files) {
    const std::optional<std::string> bytes = LoadInput(path);
    if (!bytes) return std::nullopt;
    subfiles.push_back(StoredSubfile(*bytes, args.move, static_cast<int32_t>(subfiles.size())));
  }
  return subfiles;
}

int Refuse(std::string_view message, const std::string& path) {
  Complain(message, path);
  return kExitFailure;
}

}  // namespace

int RunNew(const NewArgs& args) {
  if (!args.force && Exists(args.output)) return Refuse(kFileExists, args.output);
  const std::optional<std::vector<Subfile>> subfiles = LoadSubfiles(args);
  if (!subfiles) return kExitFailure;
  // Refused before anything is written, as the document could not be read back.
  if (EncodedAdpSize(*subfiles) > kAdpSizeLimit) return Refuse(kDocumentTooLarge, args.output);
  SafeFile file(args.output, args.force ? Overwrite::kReplace : Overwrite::kNever);
  if (!file.Create() || !file.Commit(EncodeAdp(*subfiles))) {
    if (file.NameTaken()) return Refuse(kFileExists, args.output);
    Complain(kCantSaveToFile, args.output);
    if (!file.KeptCopy().empty()) Complain(kOldBytesKept, file.KeptCopy());
    return kExitFailure;
  }
  NoteSavedDocument(args.output);
  return kExitOk;
}

}  // namespace kestrum::cli
