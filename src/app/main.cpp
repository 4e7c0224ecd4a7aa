// Start-up of the desktop program. Help, version and usage errors end it before
// any window exists; otherwise it always ends with status 0.
#include "app/window_command_line.h"
#include "files/process_setup.h"
#include "platform/application.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_box.h"
#include "ui/startup.h"

int main(int argc, char** argv) {
  kestrum::PrepareProcessForSaving();
  const kestrum::WindowCommandLine command_line = kestrum::ReadWindowCommandLine(argc, argv);
  if (command_line.exit_status) return *command_line.exit_status;
  kestrum::QtMessageBox messages;
  kestrum::Application application(argc, argv, messages);
  application.SetDataFolder(KESTRUM_DATA_FOLDER);
  kestrum::QtFileDialogs dialogs;
  kestrum::RunProgram(application, messages, dialogs, command_line.document);
  return 0;
}
