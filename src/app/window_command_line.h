// The command line of the desktop program: kestrum [--help | --version | FILE].
#pragma once

#include <QStringList>

#include <optional>
#include <string>

namespace kestrum {

inline constexpr int kUsageErrorStatus = 2;

struct WindowCommandLine {
  // Set when the program ends without a window: 0 after the help or the
  // version, kUsageErrorStatus after a usage error.
  std::optional<int> exit_status;
  std::string output;  // for standard output
  std::string error;   // for standard error
  // Opened after start-up; absolute and clean ("/a/./b/../c" is "/a/c"), in
  // the file system's encoding.
  std::optional<std::string> document;
};

// The arguments as an application object holds them, the program's name first;
// Qt's own options (-platform NAME, -style NAME, ...) are left to it.
WindowCommandLine ParseWindowCommandLine(const QStringList& arguments);

// Parses argv before any window exists, so help and version need no display,
// and prints what the parse produced.
WindowCommandLine ReadWindowCommandLine(int argc, char** argv);

}  // namespace kestrum
