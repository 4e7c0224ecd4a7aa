#include <filesystem>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "cli/text_lines.h"
#include "document/file_io.h"
#include "document/positions_file.h"

namespace kestrum::cli {
namespace {

// A dangling symbolic link counts: saving would write through it.
bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// As the window stores its memo: lines separated by CR LF.
TSubfile StoredSubfile(std::string_view bytes, TMoveType move, int32_t index) {
  std::string text = WithCrLf(DataText(bytes));
  const auto length = static_cast<int32_t>(text.size() + 1);
  return TSubfile{length, move, index, std::move(text)};
}

// With no text files: what a new window saves at once, its default subfile
// stored as subfile 0.
std::optional<std::vector<TSubfile>> LoadSubfiles(const TNewArgs& args) {
  std::vector<TSubfile> subfiles;
  if (args.TextFiles.empty()) subfiles.push_back(TSubfile{.MoveType = args.Move, .Index = 0});
  for (const std::string& path : args.TextFiles) {
    const std::optional<std::string> bytes = LoadInput(path);
    if (!bytes) return std::nullopt;
    subfiles.push_back(StoredSubfile(*bytes, args.Move, static_cast<int32_t>(subfiles.size())));
  }
  return subfiles;
}

}  // namespace

int RunNew(const TNewArgs& args) {
  if (!args.Force && Exists(args.Output)) {
    Complain(FileExists, args.Output);
    return ExitFailure;
  }
  const std::optional<std::vector<TSubfile>> subfiles = LoadSubfiles(args);
  if (!subfiles) return ExitFailure;
  TSafeFile file(args.Output);
  if (!file.Create() || !file.Commit(WritePositionsFile(*subfiles))) {
    Complain(CantSaveToFile, args.Output);
    return ExitFailure;
  }
  return ExitOk;
}

}  // namespace kestrum::cli
