#include <exception>

#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/messages.h"
#include "files/process_setup.h"

int main(int argc, char** argv) {
  kestrum::PrepareProcessForSaving();
  kestrum::cli::BufferStandardOutput();
  int status = kestrum::cli::kExitFailure;
  try {
    status = kestrum::cli::RunCommandLine(argc, argv);
  } catch (const std::exception& error) {
    // Out of memory on a huge input, for one: a message, not an abort.
    kestrum::cli::Complain(error.what());
  }
  return kestrum::cli::CloseStandardOutput(status);
}
