#include "cli/process_main.h"

int main(int argc, char** argv) { return kestrum::cli::ProcessMain(argc, argv); }
