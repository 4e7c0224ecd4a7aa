// The command line of kestrum-cli: its subcommands and their options.
#pragma once

namespace kestrum::cli {

// Parses the arguments and runs the chosen subcommand; returns the exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace kestrum::cli
