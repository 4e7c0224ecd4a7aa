/*
 * Turns the arguments into a filled argument struct and passes it to the Run function of the
 * chosen subcommand. The Add functions register the subcommands, and their options write into
 * structs owned by RunCommandLine, either directly or through callbacks that turn a name into an
 * enum value. CLI11 runs an option's check before its callback, so a name outside the list ends
 * the parse as a usage error. Nothing is read or fitted until the parse has succeeded.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <array>
#include <iostream>
#include <sstream>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/messages.h"
#include "cli/number_argument.h"
#include "kestrum/version.h"

namespace kestrum::cli {
namespace {

// Copies a fixed name table into a vector, which AddFit can then extend with "auto".
template <std::size_t kCount>
std::vector<std::string> Names(const std::array<std::string_view, kCount>& names) {
  return {names.begin(), names.end()};
}

// The options that use this check the name against kMoveTypeNames first, so an unlisted name does
// not get here; the fallback only gives value_or something to return.
MoveType MoveFromName(const std::string& name) {
  return ParseMoveType(name).value_or(MoveType::kFrictioned);
}

// The callbacks hold args by reference, so it must outlive the parse. An option that is not given
// leaves its field at the struct's default; that is how args.move stays empty and a subfile's
// stored type can apply.
CLI::App* AddFit(CLI::App& app, FitArgs& args) {
  CLI::App* fit =
      app.add_subcommand("fit", "Fit a data text, or subfiles of a document, and print the result");
  std::vector<std::string> moves = Names(kMoveTypeNames);
  moves.push_back("auto");
  fit->add_option_function<std::string>(
         "--move",
         [&args](const std::string& name) {
           // Under auto the kFrictioned is a filler: FitPositions and GivesReport look at the move
           // only when pick_best is false.
           args.move = name == "auto" ? MoveChoice{true, MoveType::kFrictioned}
                                      : MoveChoice{false, MoveFromName(name)};
           // Set both ways, so "--move auto" gives true and an explicit move type gives false.
           args.output.name_move = name == "auto";
         },
         "Move type; auto picks it: with best, the simplest whose fit reproduces every step, "
         "with classic, the one whose replay lands closest (default frictioned, or a subfile's "
         "stored type)")
      ->check(CLI::IsMember(moves));
  fit->add_option_function<std::string>(
         "--method",
         [&args](const std::string& name) {
           args.options.method = ParseFitMethod(name).value_or(FitMethod::kClassic);
         },
         "classic averages the steps; best finds the values whose replay, written down as "
         "the positions were, gives every step (default classic)")
      ->check(CLI::IsMember(Names(kFitMethodNames)));
  fit->add_option_function<std::string>(
         "--recorded",
         [&args](const std::string& name) {
           args.options.recorded = ParseRecording(name).value_or(Recording::kRounded);
         },
         "How the positions were written down: rounded, truncated toward zero, or floored; "
         "each stands for the interval its last place gives (default rounded)")
      ->check(CLI::IsMember(Names(kRecordingNames)));
  // The callback runs only when the flag is present; otherwise the reading stays kWholePixels.
  fit->add_flag_callback(
      "--decimals", [&args] { args.reading = PositionReading::kDecimals; },
      "Value each position by its whole decimal text, not its integer part");
  fit->add_option_function<std::string>(
         "--trigger",
         [&args](const std::string& name) {
           args.options.trigger = ParseInitTrigger(name).value_or(InitTrigger::kAnimElemTime);
         },
         "Trigger of the initial velocity: animelemtime writes !animelemtime(0), time writes "
         "Time = 0 (default animelemtime)")
      ->check(CLI::IsMember(Names(kInitTriggerNames)));
  fit->add_option("--axis", args.output.axis, "Axis letter of the code")
      ->check(CLI::IsMember({"X", "Y"}))
      ->capture_default_str();
  fit->add_option_function<std::string>(
         "--output",
         [&args](const std::string& name) {
           // The check below admits four names, so only "code" reaches the last branch.
           args.output.format = name == "table"  ? OutputFormat::kTable
                                : name == "json" ? OutputFormat::kJson
                                : name == "svg"  ? OutputFormat::kSvg
                                                 : OutputFormat::kCode;
         },
         "Output format (default code); svg plots the positions and the replay")
      ->check(CLI::IsMember({"code", "table", "json", "svg"}));
  // Setting the optional is what marks the option as given: "--subfile 0" still selects a
  // document, because RunFit tests for a value, not for a nonzero one.
  const auto set_subfile = [&args](const int64_t& n) { args.subfile = n; };
  CLI::Option* subfile = fit->add_option_function<int64_t>(
      "--subfile", set_subfile, "Fit subfile N (0-based) of the document FILE");
  subfile->type_name("N")->check(WholeNumber());
  // Giving both is a usage error. Without the exclusion FitDocument would fit the single subfile
  // and ignore --all, since it looks at args.subfile first.
  fit->add_flag("--all", args.all, "Fit every subfile of the document FILE")->excludes(subfile);
  // Not required: without FILE the path stays "-", so "fit" alone reads a data text from standard
  // input.
  fit->add_option("FILE", args.file, "Data text, or a document; - for standard input")
      ->capture_default_str();
  return fit;
}

CLI::App* AddList(CLI::App& app, ListArgs& args) {
  CLI::App* list = app.add_subcommand("list", "List the subfiles of a document");
  list->add_option("DOC", args.document, "Document (.adp)")->required();
  return list;
}

CLI::App* AddCat(CLI::App& app, CatArgs& args) {
  CLI::App* cat = app.add_subcommand("cat", "Print the text of one subfile");
  cat->add_option("DOC", args.document, "Document (.adp)")->required();
  cat->add_option("N", args.subfile, "Subfile number (0-based)")->required()->check(WholeNumber());
  return cat;
}

CLI::App* AddNew(CLI::App& app, NewArgs& args) {
  CLI::App* create = app.add_subcommand("new", "Write a document with one subfile per text file");
  create->add_option("-o", args.output, "Document to write")->required()->type_name("DOC");
  // The list has no "auto" here, since a stored move must be a definite type; "new --move auto" is
  // a usage error.
  create
      ->add_option_function<std::string>(
          "--move", [&args](const std::string& name) { args.move = MoveFromName(name); },
          "Move type stored in every subfile (default frictioned)")
      ->check(CLI::IsMember(Names(kMoveTypeNames)));
  create->add_flag("--force", args.force, "Replace an existing document");
  create->add_option("TEXTFILE", args.text_files,
                     "Data texts; none gives the document of a new window");
  return create;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  CLI::App app("Fits velocity, acceleration and friction to recorded positions", "kestrum-cli");
  app.set_version_flag("--version", "kestrum-cli " + std::string(kVersion));
  // Exactly one subcommand must be given. The dispatch at the end relies on this when it takes
  // "new" as the remaining case.
  app.require_subcommand(1);
  // CLI11 would take "/name" for an option on Windows, where it is a path too.
  app.allow_windows_style_options(false);
  // These are declared before the options are registered and live until the dispatch, because
  // parsing writes into them through references.
  FitArgs fit_args;
  ListArgs list_args;
  CatArgs cat_args;
  NewArgs new_args;
  const CLI::App* fit = AddFit(app, fit_args);
  const CLI::App* list = AddList(app, list_args);
  const CLI::App* cat = AddCat(app, cat_args);
  AddNew(app, new_args);
  // CLI11 also leaves parse by an exception for help and version, with exit code 0, so the catch
  // handles answered requests as well as usage errors.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and the version go to standard output, checked like all output.
    std::ostringstream out;
    // CLI11 gives each kind of usage error its own status; ours is 2.
    const int status = app.exit(error, out, std::cerr);
    // After a usage error the text is empty, as the message went to standard error, and Print then
    // does nothing.
    Print(out.str());
    // For example, a failed check gives 105 in CLI11 and a missing required option 106; both
    // become 2 here.
    return status == 0 ? kExitOk : kExitFailure;
  }
  if (fit->parsed()) return RunFit(fit_args);
  if (list->parsed()) return RunList(list_args);
  if (cat->parsed()) return RunCat(cat_args);
  return RunNew(new_args);
}

}  // namespace kestrum::cli
