// The subcommands of kestrum-cli, each returning the exit status.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/fit_report.h"
#include "cli/input.h"
#include "cli/output.h"
#include "motion/fit_options.h"
#include "motion/move_type.h"
#include "scan/positions.h"

namespace kestrum::cli {

struct FitArgs {
  std::optional<MoveChoice> move;  // absent: frictioned, or a subfile's stored type
  PositionReading reading = PositionReading::kWholePixels;
  FitOptions options;
  OutputOptions output;
  std::optional<int64_t> subfile;
  bool all = false;  // every subfile of a document
  std::string file{kStandardInput};
};
int RunFit(const FitArgs& args);

struct ListArgs {
  std::string document;
};
int RunList(const ListArgs& args);

struct CatArgs {
  std::string document;
  int64_t subfile = 0;
};
int RunCat(const CatArgs& args);

struct NewArgs {
  std::string output;
  MoveType move = MoveType::kFrictioned;
  bool force = false;  // replace an existing file
  std::vector<std::string> text_files;
};
int RunNew(const NewArgs& args);

}  // namespace kestrum::cli
