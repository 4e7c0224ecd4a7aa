// What main does on every system once the process is prepared for saving and
// the arguments are UTF-8.
#pragma once

namespace kestrum::cli {

// Buffers standard output, runs the command line and closes the output; an
// exception becomes a message. The exit status.
int ProcessMain(int argc, char** argv);

}  // namespace kestrum::cli
