#include "cli/process_main.h"

#include <exception>

#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/messages.h"

namespace kestrum::cli {

int ProcessMain(int argc, char** argv) {
  BufferStandardOutput();
  int status = kExitFailure;
  try {
    status = RunCommandLine(argc, argv);
  } catch (const std::exception& error) {
    // Out of memory on a huge input, for one: a message, not an abort.
    Complain(error.what());
  }
  return CloseStandardOutput(status);
}

}  // namespace kestrum::cli
