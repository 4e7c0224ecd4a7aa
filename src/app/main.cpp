// Start-up of the desktop program; it always ends with status 0.
#include "document/file_size_signal.h"
#include "platform/application.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_box.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  kestrum::IgnoreFileSizeSignal();
  kestrum::TQtMessageBox messages;
  kestrum::TApplication application(argc, argv, messages);
  kestrum::TQtFileDialogs dialogs;
  kestrum::RunProgram(application, messages, dialogs);
  return 0;
}
