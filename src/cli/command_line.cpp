#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/number_argument.h"
#include "cli/standard_output.h"

namespace kestrum::cli {
namespace {

const std::vector<std::string> MoveNames = {"frictioned", "accelerated", "constant"};

TMoveType MoveFromName(const std::string& name) {
  return ParseMoveType(name).value_or(mtFrictioned);
}

CLI::App* AddFit(CLI::App& app, TFitArgs& args) {
  CLI::App* fit =
      app.add_subcommand("fit", "Fit a data text, or subfiles of a document, and print the result");
  std::vector<std::string> moves = MoveNames;
  moves.push_back("auto");
  fit->add_option_function<std::string>(
         "--move",
         [&args](const std::string& name) {
           args.Move = name == "auto" ? TMoveChoice{true, mtFrictioned}
                                      : TMoveChoice{false, MoveFromName(name)};
           args.Output.NameMove = name == "auto";
         },
         "Move type; auto keeps the one whose replay lands closest (default frictioned, "
         "or a subfile's stored type)")
      ->check(CLI::IsMember(moves));
  fit->add_option("--axis", args.Output.Axis, "Axis letter of the code")
      ->check(CLI::IsMember({"X", "Y"}))
      ->capture_default_str();
  fit->add_option_function<std::string>(
         "--output",
         [&args](const std::string& name) {
           args.Output.Format = name == "table"  ? TOutputFormat::Table
                                : name == "json" ? TOutputFormat::Json
                                                 : TOutputFormat::Code;
         },
         "Output format (default code)")
      ->check(CLI::IsMember({"code", "table", "json"}));
  const auto setSubfile = [&args](const int64_t& n) { args.Subfile = n; };
  CLI::Option* subfile = fit->add_option_function<int64_t>(
      "--subfile", setSubfile, "Fit subfile N (0-based) of the document FILE");
  subfile->type_name("N")->check(WholeNumber());
  fit->add_flag("--all", args.All, "Fit every subfile of the document FILE")->excludes(subfile);
  fit->add_option("FILE", args.File, "Data text, or a document; - for standard input")
      ->capture_default_str();
  return fit;
}

CLI::App* AddList(CLI::App& app, TListArgs& args) {
  CLI::App* list = app.add_subcommand("list", "List the subfiles of a document");
  list->add_option("DOC", args.Document, "Document (.adp)")->required();
  return list;
}

CLI::App* AddCat(CLI::App& app, TCatArgs& args) {
  CLI::App* cat = app.add_subcommand("cat", "Print the text of one subfile");
  cat->add_option("DOC", args.Document, "Document (.adp)")->required();
  cat->add_option("N", args.Subfile, "Subfile number (0-based)")->required()->check(WholeNumber());
  return cat;
}

CLI::App* AddNew(CLI::App& app, TNewArgs& args) {
  CLI::App* create = app.add_subcommand("new", "Write a document with one subfile per text file");
  create->add_option("-o", args.Output, "Document to write")->required()->type_name("DOC");
  create
      ->add_option_function<std::string>(
          "--move", [&args](const std::string& name) { args.Move = MoveFromName(name); },
          "Move type stored in every subfile (default frictioned)")
      ->check(CLI::IsMember(MoveNames));
  create->add_flag("--force", args.Force, "Replace an existing document");
  create->add_option("TEXTFILE", args.TextFiles,
                     "Data texts; none gives the document of a new window");
  return create;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  CLI::App app("Fits velocity, acceleration and friction to recorded positions", "kestrum-cli");
  app.set_version_flag("--version", "kestrum-cli 1.5");
  app.require_subcommand(1);
  TFitArgs fitArgs;
  TListArgs listArgs;
  TCatArgs catArgs;
  TNewArgs newArgs;
  const CLI::App* fit = AddFit(app, fitArgs);
  const CLI::App* list = AddList(app, listArgs);
  const CLI::App* cat = AddCat(app, catArgs);
  AddNew(app, newArgs);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and the version go to standard output, checked like all output.
    std::ostringstream out;
    // CLI11 gives each kind of usage error its own status; ours is 2.
    const int status = app.exit(error, out, std::cerr);
    WriteStandardOutput(out.str());
    return status == 0 ? ExitOk : ExitFailure;
  }
  if (fit->parsed()) return RunFit(fitArgs);
  if (list->parsed()) return RunList(listArgs);
  if (cat->parsed()) return RunCat(catArgs);
  return RunNew(newArgs);
}

}  // namespace kestrum::cli
