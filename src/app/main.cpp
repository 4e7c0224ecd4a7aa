// Start-up of the desktop program. Help, version and usage errors end it before
// any window exists, and so does a display it cannot connect to; otherwise it
// always ends with status 0.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <string>

#include "app/display_failure.h"
#include "app/window_command_line.h"
#include "files/process_setup.h"
#include "platform/application.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_box.h"
#include "ui/startup.h"

namespace {

// Beside the program in the build tree, else where it is installed.
std::string PlotLibraryPath() {
  const QString beside =
      QCoreApplication::applicationDirPath() + QStringLiteral("/" KESTRUM_PLOT_LIBRARY_NAME);
  if (QFileInfo::exists(beside)) return QFile::encodeName(beside).toStdString();
  return KESTRUM_INSTALLED_PLOT_LIBRARY;
}

}  // namespace

int main(int argc, char** argv) {
  kestrum::PrepareProcessForSaving();
  const kestrum::WindowCommandLine command_line = kestrum::ReadWindowCommandLine(argc, argv);
  if (command_line.exit_status) return *command_line.exit_status;
  kestrum::QtMessageBox messages;
  std::optional<kestrum::DisplayFailureExit> display_failure(std::in_place);
  kestrum::Application application(argc, argv, messages);
  display_failure.reset();
  application.SetDataFolder(KESTRUM_DATA_FOLDER);
  application.SetPlotLibrary(PlotLibraryPath());
  kestrum::QtFileDialogs dialogs;
  kestrum::RunProgram(application, messages, dialogs, command_line.document);
  return 0;
}
