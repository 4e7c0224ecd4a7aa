/*
 * Prepares the process for saving before ProcessMain runs the command line, whose status becomes
 * the exit status.
 */
#include "cli/process_main.h"
#include "files/process_setup.h"

int main(int argc, char** argv) {
  kestrum::PrepareProcessForSaving();
  return kestrum::cli::ProcessMain(argc, argv);
}
