// The subcommands of kestrum-cli, each returning the exit status.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/fit_report.h"
#include "cli/input.h"
#include "cli/output.h"
#include "motion/move_type.h"

namespace kestrum::cli {

struct TFitArgs {
  std::optional<TMoveChoice> Move;  // absent: frictioned, or a subfile's stored type
  TOutputOptions Output;
  std::optional<int64_t> Subfile;
  bool All = false;  // every subfile of a document
  std::string File{StandardInput};
};
int RunFit(const TFitArgs& args);

struct TListArgs {
  std::string Document;
};
int RunList(const TListArgs& args);

struct TCatArgs {
  std::string Document;
  int64_t Subfile = 0;
};
int RunCat(const TCatArgs& args);

struct TNewArgs {
  std::string Output;
  TMoveType Move = mtFrictioned;
  bool Force = false;  // replace an existing file
  std::vector<std::string> TextFiles;
};
int RunNew(const TNewArgs& args);

}  // namespace kestrum::cli
